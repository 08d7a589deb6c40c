// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app_icon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches a window for its first exposure, which paints it; the icon follows
// once that has been handled.
class ICON_AFTER_FIRST_PAINT : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose &&
        static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp,
                         [] { QApplication::setWindowIcon(app_icon()); });
      deleteLater();
    }
    return false;
  }
};

}  // namespace

QIcon app_icon() {
  // The sizes that window managers, task bars and switchers ask for, drawn
  // once from the scalable picture and compiled in, one folder per size. The
  // launcher's larger sizes come from the installed icon theme, so the
  // program does not spend its start-up decoding them.
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& size : sizes.entryList(QDir::Dirs)) {
    const int pixels = size.toInt();
    icon.addFile(
        sizes.filePath(size + QStringLiteral("/quelm-medical-calculator.png")),
        QSize(pixels, pixels));
  }
  return icon;
}

void set_app_icon_after_first_paint(QWidget& window) {
  // The window's QWindow: the one whose exposure paints it.
  window.winId();
  window.windowHandle()->installEventFilter(
      new ICON_AFTER_FIRST_PAINT(window.windowHandle()));
}

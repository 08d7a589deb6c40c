// SPDX-License-Identifier: GPL-3.0-or-later
// Large text on a screen of 1024 x 768: at 150 % and 200 % text (a logical
// DPI of 144 or 192, as QT_FONT_DPI sets it) the window fits the screen,
// every control can be brought into view by giving it the focus, and no
// button's text is cut. At 96 DPI the window is the template's exactly
// (main_window_view_test).
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "gui/main_window_view.h"
#include "gui/qt_text.h"
#include "resources/dialog_template.h"

class LARGE_TEXT_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void window_fits_the_screen();
  void every_control_comes_into_view_with_the_focus();
  void no_button_text_is_cut();

 private:
  std::unique_ptr<MAIN_WINDOW_VIEW> view;
};

void LARGE_TEXT_TEST::init() {
  QVERIFY2(QGuiApplication::primaryScreen()->logicalDotsPerInchY() > 96,
           "run with a screen of 144 or 192 logical DPI");
  view = std::make_unique<MAIN_WINDOW_VIEW>("https://quelm.invalid/",
                                            [](const QUrl&) { return false; });
  view->show();
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void LARGE_TEXT_TEST::cleanup() {
  view.reset();
}

void LARGE_TEXT_TEST::window_fits_the_screen() {
  const QRect screen = view->screen()->availableGeometry();
  QCOMPARE(screen.size(), QSize(1024, 768));
  // With room left for a window manager's title bar and frame.
  QVERIFY2(
      view->width() <= 1024 - 16 && view->height() <= 768 - 48,
      qPrintable(
          QStringLiteral("%1 x %2").arg(view->width()).arg(view->height())));
  // The text did grow: the template's area is larger than at 96 DPI.
  QVERIFY(view->client_area()->height() > 512);
}

void LARGE_TEXT_TEST::every_control_comes_into_view_with_the_focus() {
  for (const DIALOG_CONTROL& control : main_window_template().controls) {
    QWidget* widget = view->control(control.id);
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QRect shown(widget->mapTo(view.get(), QPoint(0, 0)), widget->size());
    // A control larger than the window need only show its start.
    const QRect needed =
        shown.intersected(QRect(shown.topLeft(), QSize(80, 40)));
    QVERIFY2(view->rect().contains(needed),
             qPrintable(qt_text(control.accessible_name)));
    QVERIFY(!shown.intersects(
        QRect(0, 0, view->width(), view->menu_bar()->height())));
  }
}

void LARGE_TEXT_TEST::no_button_text_is_cut() {
  for (const DIALOG_CONTROL& control : main_window_template().controls) {
    auto* button = qobject_cast<QPushButton*>(view->control(control.id));
    if (button == nullptr) continue;
    const int text =
        QFontMetrics(button->font()).horizontalAdvance(button->text());
    QVERIFY2(text <= button->width() - 4, qPrintable(button->text()));
    QVERIFY(QFontMetrics(button->font()).height() <= button->height() - 4);
  }
}

QTEST_MAIN(LARGE_TEXT_TEST)
#include "large_text_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

// A class of its own, so that the accessibility factories are asked for it
// before Qt's interface of QLineEdit is found.
class READ_ONLY_LINE_EDIT : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;
};

namespace {

// The input line as assistive technology sees it: an editable single-line
// text with its value and its selection. The user edits it with the keys
// and the keypad, through the calculator, never by typing into the widget
// (which is read-only to Qt); a screen reader that heard "read only" would
// tell its user that the line cannot be typed into.
class READ_ONLY_LINE : public QAccessibleWidget,
                       public QAccessibleTextInterface {
 public:
  explicit READ_ONLY_LINE(QLineEdit* line)
      : QAccessibleWidget(line, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = false;
    state.editable = true;
    state.multiLine = false;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return line().text();
    return QAccessibleWidget::text(kind);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !line().hasSelectedText()) return;
    *start = int(line().selectionStart());
    *end = *start + int(line().selectionLength());
  }
  int selectionCount() const override {
    return line().hasSelectedText() ? 1 : 0;
  }
  void addSelection(int start, int end) override {
    setSelection(0, start, end);
  }
  void removeSelection(int) override { line().deselect(); }
  void setSelection(int, int start, int end) override {
    line().setSelection(start, end - start);
  }
  int cursorPosition() const override { return line().cursorPosition(); }
  void setCursorPosition(int position) override {
    line().setCursorPosition(position);
  }
  QString text(int start, int end) const override {
    return line().text().mid(start, end - start);
  }
  int characterCount() const override { return int(line().text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QLineEdit& line() const { return *static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* read_only_line_factory(const QString& class_name,
                                             QObject* object) {
  if (class_name != QLatin1String("READ_ONLY_LINE_EDIT")) return nullptr;
  return new READ_ONLY_LINE(static_cast<QLineEdit*>(object));
}

// The main window is the application's frame, not a dialog: a screen
// reader then starts no announcement with "... dialog".
QAccessibleInterface* main_window_factory(const QString& class_name,
                                          QObject* object) {
  if (class_name != QLatin1String("MAIN_WINDOW_VIEW")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               QAccessible::Window);
}

QAccessibleInterface* announcer_factory(const QString& class_name,
                                        QObject* object) {
  if (class_name != QLatin1String("ANNOUNCER")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               QAccessible::Notification);
}

}  // namespace

QLineEdit* new_read_only_line(QWidget* parent) {
  static const bool installed = [] {
    QAccessible::installFactory(read_only_line_factory);
    return true;
  }();
  Q_UNUSED(installed);
  auto* line = new READ_ONLY_LINE_EDIT(parent);
  line->setReadOnly(true);
  return line;
}

ANNOUNCER::ANNOUNCER(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(announcer_factory);
    QAccessible::installFactory(main_window_factory);
    return true;
  }();
  Q_UNUSED(installed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Shown, so that showing it is an event, but one pixel that paints
  // nothing.
  setGeometry(0, 0, 1, 1);
  hide();
}

void ANNOUNCER::say(const QString& text) {
  hide();
  setAccessibleName(text);
  show();
}

#include "accessibility.moc"

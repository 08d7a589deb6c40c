// SPDX-License-Identifier: GPL-3.0-or-later
// The window as drawn from the template: size, controls, fonts, caption
// buttons, start state, tab order, closing and the icon (set once the window
// has painted).
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "gui/app_icon.h"
#include "gui/main_window_view.h"
#include "gui/qt_text.h"
#include "resources/dialog_template.h"

using namespace Qt::StringLiterals;

class MAIN_WINDOW_VIEW_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void window_has_a_minimise_button_only();
  void template_area_is_483_by_512_pixels_at_96_dpi();
  void controls_stand_where_the_template_puts_them_data();
  void controls_stand_where_the_template_puts_them();
  void fonts_are_arial_at_the_windows_point_sizes();
  void starts_empty_with_the_focus_on_the_log();
  void tab_order_reads_top_down();
  void buttons_never_press_on_enter_and_carry_their_names();
  void text_controls_are_black_on_white_paper();
  void close_requests_are_ignored_until_exit();
  void menu_bar_has_the_five_menus();
  void icon_is_drawn_at_every_size();
  void icon_comes_once_the_window_has_painted();

 private:
  std::unique_ptr<MAIN_WINDOW_VIEW> view;
};

void MAIN_WINDOW_VIEW_TEST::init() {
  view = std::make_unique<MAIN_WINDOW_VIEW>("https://quelm.invalid/",
                                            [](const QUrl&) { return false; });
  view->show();
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void MAIN_WINDOW_VIEW_TEST::cleanup() {
  view.reset();
}

void MAIN_WINDOW_VIEW_TEST::window_has_a_minimise_button_only() {
  const Qt::WindowFlags flags = view->windowFlags();
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
  QCOMPARE(view->windowTitle(), QStringLiteral("QUELM MEDICAL CALCULATOR"));
  // Fixed size: nothing to resize or maximise.
  QCOMPARE(view->minimumSize(), view->maximumSize());
}

void MAIN_WINDOW_VIEW_TEST::template_area_is_483_by_512_pixels_at_96_dpi() {
  if (view->screen()->logicalDotsPerInchY() != 96) {
    QSKIP("The pixel sizes are known for 96 dots per inch.");
  }
  QCOMPARE(view->client_area()->size(), QSize(483, 512));
  // The menu bar stands above the template's area, outside it.
  QCOMPARE(view->client_area()->y(), view->menu_bar()->height());
  QCOMPARE(view->size(), QSize(483, 512 + view->menu_bar()->height()));
}

void MAIN_WINDOW_VIEW_TEST::controls_stand_where_the_template_puts_them_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("input line") << 1000 << QRect(8, 3, 468, 41);
  QTest::newRow("log") << 1001 << QRect(8, 44, 468, 203);
  QTest::newRow("RESET") << 1024 << QRect(8, 452, 234, 52);
  QTest::newRow("ENTER") << 1025 << QRect(242, 452, 234, 52);
  QTest::newRow("power") << 1031 << QRect(417, 249, 59, 41);
}

void MAIN_WINDOW_VIEW_TEST::controls_stand_where_the_template_puts_them() {
  if (view->screen()->logicalDotsPerInchY() != 96) {
    QSKIP("The pixel sizes are known for 96 dots per inch.");
  }
  QFETCH(int, id);
  QFETCH(QRect, geometry);
  QVERIFY(view->control(id) != nullptr);
  QCOMPARE(view->control(id)->geometry(), geometry);
}

void MAIN_WINDOW_VIEW_TEST::fonts_are_arial_at_the_windows_point_sizes() {
  const auto check = [](const QWidget* widget, double points) {
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pointSizeF(), points);
    // Arial itself or its metric twin, never a fallback of other widths.
    const QString shown = QFontInfo(widget->font()).family();
    QVERIFY2(shown == QStringLiteral("Arial") ||
                 shown == QStringLiteral("Liberation Sans"),
             qPrintable(shown));
  };
  check(view->input_line_widget(), 15.1);
  check(view->log_widget(), 10.1);
  check(view->control(control_id::reset), 11.1);
  check(view->control(control_id::digit_0), 11.1);
}

void MAIN_WINDOW_VIEW_TEST::starts_empty_with_the_focus_on_the_log() {
  QCOMPARE(view->input_line_widget()->text(), QString());
  QCOMPARE(view->log_widget()->toPlainText(), QString());
  QCOMPARE(QApplication::focusWidget(), view->log_widget());
  const auto& window = view->application().main_window;
  QCOMPARE(window.mode(), 1);
  QCOMPARE(window.step(), 1);
  QCOMPARE(window.pending_operator(), 1);
  QCOMPARE(window.accumulator(), 0.0);
}

void MAIN_WINDOW_VIEW_TEST::tab_order_reads_top_down() {
  // The input line, the log, then the keys as they are read: row by row
  // from the top, left to right (once the reverse, from the log down to
  // the last row and back up the keys).
  const std::vector<int> reading = {
      1000, 1001,                                      // Input line, log.
      1026, 1027, 1028, 1029, 1032, 1033, 1030, 1031,  // + - × ÷ log ... power
      1018, 1019, 1020, 1037,                          // 7 8 9 TO CM
      1015, 1016, 1017, 1036,                          // 4 5 6 TO KG
      1002, 1013, 1014, 1035,                          // 1 2 3 TO POUNDS
      1021, 1022, 1023, 1034,                          // 0 . BACK TO INCHES
      1024, 1025};                                     // RESET ENTER
  QCOMPARE(reading.size(), main_window_template().controls.size());
  QWidget* focus = view->input_line_widget();
  for (int id : reading) {
    QCOMPARE(focus, view->control(id));
    do {
      focus = focus->nextInFocusChain();
    } while (focus->focusPolicy() == Qt::NoFocus);
  }
  QCOMPARE(focus, view->input_line_widget());  // Round to the first.
  // The log keeps the focus at start.
  QCOMPARE(QApplication::focusWidget(), view->log_widget());
}

void MAIN_WINDOW_VIEW_TEST::
    buttons_never_press_on_enter_and_carry_their_names() {
  int buttons = 0;
  for (const DIALOG_CONTROL& control : main_window_template().controls) {
    QWidget* widget = view->control(control.id);
    QCOMPARE(widget->accessibleName(), qt_text(control.accessible_name));
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      ++buttons;
      QVERIFY(!button->autoDefault());
      QVERIFY(!button->isDefault());
      QCOMPARE(button->text(), qt_text(control.text));
      // Voice control users say what they see.
      QVERIFY2(button->accessibleName().startsWith(button->text()),
               qPrintable(button->accessibleName()));
    }
  }
  QCOMPARE(buttons, 26);
}

void MAIN_WINDOW_VIEW_TEST::text_controls_are_black_on_white_paper() {
  for (QWidget* widget : {static_cast<QWidget*>(view->log_widget()),
                          static_cast<QWidget*>(view->input_line_widget())}) {
    QCOMPARE(widget->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(widget->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(widget->contextMenuPolicy(), Qt::NoContextMenu);
  }
  QVERIFY(view->log_widget()->isReadOnly());
  QVERIFY(view->input_line_widget()->isReadOnly());
  QCOMPARE(view->input_line_widget()->alignment(),
           Qt::AlignRight | Qt::AlignVCenter);
  // A line wider than the view goes on in the next row, never cut.
  QCOMPARE(view->log_widget()->lineWrapMode(), QTextEdit::WidgetWidth);
}

void MAIN_WINDOW_VIEW_TEST::close_requests_are_ignored_until_exit() {
  view->close();  // Where Alt+F4 and every window manager's close end.
  QVERIFY(view->isVisible());
  view->reject();  // Where the dialog's cancel paths end.
  QVERIFY(view->isVisible());
  view->command(command_id::exit);
  QVERIFY(!view->isVisible());
}

void MAIN_WINDOW_VIEW_TEST::menu_bar_has_the_five_menus() {
  QStringList titles;
  for (const QAction* action : view->menu_bar()->actions()) {
    titles << action->text();
  }
  QCOMPARE(titles, (QStringList{u"&FILE"_s, u"&EDIT"_s, u"&MODE"_s, u"&UNIT"_s,
                                u"&INFORMATION"_s}));
}

void MAIN_WINDOW_VIEW_TEST::icon_is_drawn_at_every_size() {
  const QIcon icon = app_icon();
  QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
  QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
  // The picture was rendered: the body of the calculator is opaque.
  const QImage image = icon.pixmap(QSize(32, 32)).toImage();
  QCOMPARE(image.pixelColor(16, 4).alpha(), 255);
}

void MAIN_WINDOW_VIEW_TEST::icon_comes_once_the_window_has_painted() {
  QApplication::setWindowIcon(QIcon());
  MAIN_WINDOW_VIEW window("https://quelm.invalid/",
                          [](const QUrl&) { return false; });
  set_app_icon_after_first_paint(window);
  // Nothing decoded before the window is shown and painted.
  QVERIFY(QApplication::windowIcon().isNull());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(!QApplication::windowIcon().isNull());
  QCOMPARE(window.windowIcon().availableSizes(), app_icon().availableSizes());
  QApplication::setWindowIcon(QIcon());
}

QTEST_MAIN(MAIN_WINDOW_VIEW_TEST)
#include "main_window_view_test.moc"

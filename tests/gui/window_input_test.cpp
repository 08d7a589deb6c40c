// SPDX-License-Identifier: GPL-3.0-or-later
// The window driven as a user drives it: keys through the window's key
// filter, button clicks, menus, the right-click menu, message boxes, the
// clipboard and the browser. Each test starts from a freshly shown window.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gui/main_window_view.h"
#include "gui/qt_text.h"
#include "guided/guided_texts.h"
#include "guided/mode_table.h"
#include "resources/dialog_template.h"
#include "window_test_support.h"

using namespace Qt::StringLiterals;

namespace {

const QColor magenta(184, 20, 184);

// Switches the C library to another locale for one test and back after it.
class LOCALE_SWITCH {
 public:
  LOCALE_SWITCH() : previous_(std::setlocale(LC_ALL, nullptr)) {}
  ~LOCALE_SWITCH() {
    std::setlocale(LC_ALL, previous_.c_str());
    qunsetenv("LOCPATH");
  }
  // Falls back to building the locale in a scratch folder where it is not
  // installed; false if that is not possible either.
  bool use(const char* name, const QString& source, const QString& charmap) {
    if (std::setlocale(LC_ALL, name) != nullptr) return true;
    if (!scratch_.isValid() ||
        QProcess::execute(u"localedef"_s,
                          {u"-i"_s, source, u"-f"_s, charmap,
                           scratch_.filePath(QString::fromLatin1(name))}) !=
            0) {
      return false;
    }
    qputenv("LOCPATH", QFile::encodeName(scratch_.path()));
    return std::setlocale(LC_ALL, name) != nullptr;
  }

 private:
  std::string previous_;
  QTemporaryDir scratch_;
};

}  // namespace

class WINDOW_INPUT_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void keys_act_through_the_window_filter_data();
  void keys_act_through_the_window_filter();
  void enter_runs_enter_even_on_a_focused_button();
  void escape_changes_nothing_and_leaves_the_window_open();
  void end_resets_a_guided_calculation();
  void end_in_the_log_moves_and_keeps_the_report();
  void ctrl_z_brings_back_an_erased_report();
  void tab_and_space_keep_their_meaning_on_buttons();
  void every_auto_repeated_press_acts();
  void each_kind_of_button_runs_its_handler();
  void menu_bar_starts_a_calculation_with_its_prompt_in_magenta();
  void log_rewrite_clears_the_selection_recolouring_keeps_it();
  void typed_text_decides_on_us_and_german_layouts();
  void paste_takes_a_number_from_the_clipboard();
  void middle_click_pastes_the_primary_selection();
  void ctrl_c_copies_in_the_copy_commands_flavours();
  void operators_are_refused_inside_a_guided_entry();
  void refused_choice_shows_its_message();
  void impossible_entry_is_refused_and_its_prompt_waits();
  void caution_lines_stand_under_the_title_in_dark_red();
  void caution_lines_are_seen_whole_data();
  void caution_lines_are_seen_whole();
  void one_shot_conversion_without_a_value_asks_for_one();
  void held_enter_does_not_flash_the_message_box();
  void copy_all_and_copy_result_only_fill_the_clipboard();
  void copy_selected_area_copies_the_users_selection();
  void about_and_donation_open_the_product_pages();
  void right_click_on_the_log_opens_the_calculation_menu();
  void german_locale_keeps_the_decimal_point();

 private:
  QWindow* window() const { return view->windowHandle(); }
  QString input_line() const { return view->input_line_widget()->text(); }
  void click(int id) { QTest::mouseClick(view->control(id), Qt::LeftButton); }
  void choose_from_menu_bar(int command);
  void start_mode(int mode);
  QTextBlock log_line(int number) const;
  QColor line_colour(int number) const;

  std::unique_ptr<MAIN_WINDOW_VIEW> view;
  QStringList opened;
};

void WINDOW_INPUT_TEST::init() {
  opened.clear();
  view = std::make_unique<MAIN_WINDOW_VIEW>(
      "https://quelm.invalid/", [this](const QUrl& address) {
        opened << address.toString();
        return false;  // As without a browser: nothing is reported.
      });
  view->show();
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void WINDOW_INPUT_TEST::cleanup() {
  view.reset();
}

void WINDOW_INPUT_TEST::choose_from_menu_bar(int command) {
  QAction* action = find_action(view->menu_bar()->actions(), command);
  QVERIFY(action != nullptr);
  action->trigger();
}

void WINDOW_INPUT_TEST::start_mode(int mode) {
  choose_from_menu_bar(find_mode(mode)->menu_130_command);
}

QTextBlock WINDOW_INPUT_TEST::log_line(int number) const {
  return view->log_widget()->document()->findBlockByNumber(number);
}

// The text colour of a shown log line (0-based), from the rendered document.
QColor WINDOW_INPUT_TEST::line_colour(int number) const {
  return log_line(number).begin().fragment().charFormat().foreground().color();
}

void WINDOW_INPUT_TEST::keys_act_through_the_window_filter_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::newRow("keypad decimal") << u"1 KP. 5"_s << u"1.5"_s;
  QTest::newRow("keypad decimal, Num Lock off, is Delete")
      << u"1 2 KPDel 5"_s << u"15"_s;
  // The main period typed nothing before the fix: "1.5" became 15.
  QTest::newRow("main period types the point") << u"1 . 5"_s << u"1.5"_s;
  QTest::newRow("a first point starts 0., a second is ignored")
      << u"KP. 3 KP. KP. 1"_s << u"0.31"_s;
  QTest::newRow("keypad digits") << u"KP7 KP0"_s << u"70"_s;
  QTest::newRow("Backspace, Delete and Ctrl+Break are BACK")
      << u"1 2 3 4 BS Del Ctrl+Break"_s << u"1"_s;
  QTest::newRow("Ctrl with a digit") << u"Ctrl+5"_s << u"5"_s;
  // The log has the focus at start: there End moves its caret.
  QTest::newRow("keypad End, Num Lock off, moves in the log")
      << u"1 2 KPEnd"_s << u"12"_s;
  QTest::newRow("keypad End, Num Lock off, resets elsewhere")
      << u"1 2 Tab KPEnd"_s << QString();
  QTest::newRow("keypad plus adds") << u"2 KP+ 3 KPEnter"_s << u"5"_s;
  QTest::newRow("Alt+digit is not mapped") << u"2 Alt+3 4"_s << u"24"_s;
}

void WINDOW_INPUT_TEST::keys_act_through_the_window_filter() {
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  type_keys(window(), keys);
  QCOMPARE(input_line(), shown);
}

void WINDOW_INPUT_TEST::enter_runs_enter_even_on_a_focused_button() {
  type_keys(window(), u"5"_s);
  click(control_id::add);
  type_keys(window(), u"3"_s);
  view->control(control_id::reset)->setFocus();
  type_keys(window(), u"Return"_s);
  QCOMPARE(input_line(), u"8"_s);  // RESET would have emptied it.
  type_keys(window(), u"Ctrl+Break KPEnter"_s);
  QCOMPARE(input_line(), QString());  // The second ENTER resets.
}

void WINDOW_INPUT_TEST::escape_changes_nothing_and_leaves_the_window_open() {
  view->control(control_id::enter)->setFocus();
  type_keys(window(), u"1 2 Esc"_s);
  QCOMPARE(input_line(), u"12"_s);
  QVERIFY(view->isVisible());
}

void WINDOW_INPUT_TEST::end_resets_a_guided_calculation() {
  start_mode(0);
  type_keys(window(), u"1 7 0"_s);
  QVERIFY(!view->log_widget()->toPlainText().isEmpty());
  type_keys(window(), u"End"_s);
  QCOMPARE(input_line(), QString());
  QCOMPARE(view->log_widget()->toPlainText(), QString());
  QCOMPARE(view->application().main_window.step(), 1);
}

// In the log End, Ctrl+End, Home and Ctrl+Home move the caret, as a
// keyboard or screen reader user reaches the end of a report; the report
// stays.
void WINDOW_INPUT_TEST::end_in_the_log_moves_and_keeps_the_report() {
  start_mode(find_mode_by_slug("carboplatin-calvert")->mode);
  type_keys(window(), u"5 Enter 1 8 0 Enter"_s);
  const QString report = view->log_widget()->toPlainText();
  QVERIFY(report.contains(u"Target AUC : 5 (mg/mL·min) "_s));
  view->log_widget()->setFocus();
  type_keys(window(), u"Ctrl+End"_s);
  QVERIFY(view->log_widget()->textCursor().atEnd());
  type_keys(window(), u"Home Ctrl+Home"_s);
  QVERIFY(view->log_widget()->textCursor().atStart());
  type_keys(window(), u"End"_s);
  QVERIFY(view->log_widget()->textCursor().atBlockEnd());
  QCOMPARE(view->log_widget()->toPlainText(), report);
  QCOMPARE(input_line(), u"750"_s);
}

// RESET by End elsewhere than the log, then Ctrl+Z: the report and the
// result are back, the result's colour too.
void WINDOW_INPUT_TEST::ctrl_z_brings_back_an_erased_report() {
  start_mode(find_mode_by_slug("carboplatin-calvert")->mode);
  type_keys(window(), u"5 Enter 1 8 0 Enter"_s);
  const QString report = view->log_widget()->toPlainText();
  view->control(control_id::reset)->setFocus();
  type_keys(window(), u"End"_s);
  QCOMPARE(view->log_widget()->toPlainText(), QString());
  type_keys(window(), u"Ctrl+Z"_s);
  QCOMPARE(view->log_widget()->toPlainText(), report);
  QCOMPARE(input_line(), u"750"_s);
}

void WINDOW_INPUT_TEST::tab_and_space_keep_their_meaning_on_buttons() {
  view->control(1018)->setFocus();  // "7"
  type_keys(window(), u"Space Tab Space"_s);
  QCOMPARE(input_line(), u"78"_s);
  QCOMPARE(QApplication::focusWidget(), view->control(1019));  // "8"
}

void WINDOW_INPUT_TEST::every_auto_repeated_press_acts() {
  const QString two = u"2"_s;
  QTest::simulateEvent(window(), true, Qt::Key_2, {}, two, false);
  for (int repeat = 0; repeat < 2; ++repeat) {
    QTest::simulateEvent(window(), false, Qt::Key_2, {}, two, true);
    QTest::simulateEvent(window(), true, Qt::Key_2, {}, two, true);
  }
  QTest::simulateEvent(window(), false, Qt::Key_2, {}, two, false);
  QCOMPARE(input_line(), u"222"_s);
}

void WINDOW_INPUT_TEST::each_kind_of_button_runs_its_handler() {
  for (int id : {control_id::digit_1, control_id::digit_2, control_id::point,
                 1016}) {  // 1 2 . 5
    click(id);
  }
  QCOMPARE(input_line(), u"12.5"_s);
  click(control_id::to_cm);
  QCOMPARE(input_line(), u"31.75"_s);
  click(control_id::add);
  click(control_id::digit_2);
  click(control_id::enter);
  QCOMPARE(input_line(), u"33.75"_s);
  click(control_id::back);
  QCOMPARE(input_line(), u"33.7"_s);
  click(control_id::common_log);
  QCOMPARE(input_line(), u"1.52763"_s);
  click(control_id::reset);
  QCOMPARE(input_line(), QString());
}

void WINDOW_INPUT_TEST::
    menu_bar_starts_a_calculation_with_its_prompt_in_magenta() {
  start_mode(0);
  const auto& window = view->application().main_window;
  QCOMPARE(window.mode(), 0);
  QVERIFY(log_line(1).text().startsWith(u"MODE : "_s));
  QCOMPARE(QApplication::focusWidget(), view->input_line_widget());
  // Prompt 1 is line 5: the empty line, the mode, the hint and an empty line
  // stand before it.
  QCOMPARE(line_colour(4), magenta);
  QCOMPARE(line_colour(1), QColor(Qt::black));
  QCOMPARE(line_colour(5), QColor(Qt::black));

  type_keys(this->window(), u"1 7 0 Return"_s);
  QVERIFY(log_line(4).text().endsWith(u" = 170"_s));
  QCOMPARE(line_colour(4), QColor(Qt::black));
  QCOMPARE(line_colour(5), magenta);
}

void WINDOW_INPUT_TEST::
    log_rewrite_clears_the_selection_recolouring_keeps_it() {
  start_mode(0);
  QTextEdit* log = view->log_widget();
  const auto select = [&] {
    QTextCursor selection(log->document());
    selection.setPosition(log_line(1).position() + 2);
    selection.setPosition(log_line(2).position() + 4, QTextCursor::KeepAnchor);
    log->setTextCursor(selection);
    return selection;
  };
  // ENTER rewrites the prompt line with its value: the selection covered
  // text that is gone, so it goes (it once stayed and covered the next
  // calculation's highlighted prompt).
  select();
  type_keys(window(), u"1 7 0 Return"_s);
  QVERIFY(!log->textCursor().hasSelection());
  QCOMPARE(log->textCursor().position(), 0);
  // BACK on the empty line only moves the highlight: the selection stays.
  const int anchor = select().anchor();
  const int position = log->textCursor().position();
  type_keys(window(), u"BS"_s);
  QCOMPARE(line_colour(4), magenta);
  QCOMPARE(log->textCursor().anchor(), anchor);
  QCOMPARE(log->textCursor().position(), position);
  // Copy All selects the whole log; the next calculation's header clears it.
  choose_from_menu_bar(command_id::copy_all);
  QVERIFY(log->textCursor().hasSelection());
  start_mode(1);
  QVERIFY(!log->textCursor().hasSelection());
}

void WINDOW_INPUT_TEST::refused_choice_shows_its_message() {
  MESSAGE_BOX_ANSWERER answerer;
  start_mode(43);  // Blood volume: the first input is the sex, 1 or 2.
  const int step = view->application().main_window.step();
  type_keys(window(), u"3 Return"_s);
  QString expected = qt_text(fixed_text::select_sex_text);
  expected.replace(u"\r\n"_s, u"\n"_s);
  QCOMPARE(answerer.texts, QStringList{expected});
  QCOMPARE(input_line(), QString());
  QCOMPARE(view->application().main_window.step(), step);
}

void WINDOW_INPUT_TEST::impossible_entry_is_refused_and_its_prompt_waits() {
  MESSAGE_BOX_ANSWERER answerer;
  start_mode(1);  // Height in centimetres: 1.75 is metres.
  const int step = view->application().main_window.step();
  type_keys(window(), u"1 KP. 7 5 Return"_s);
  QCOMPARE(answerer.texts,
           QStringList{u"Height 1.75 cm is not possible: the entry must be "
                       u"20 to 300 cm.\nWas it entered in metres?"_s});
  QCOMPARE(input_line(), QString());
  QCOMPARE(view->application().main_window.step(), step);
  QCOMPARE(line_colour(4), magenta);  // The same prompt stays highlighted.
}

void WINDOW_INPUT_TEST::caution_lines_stand_under_the_title_in_dark_red() {
  start_mode(1);
  type_keys(window(), u"6 7 Return 7 0 Return"_s);  // Inches for centimetres.
  QVERIFY(log_line(1).text().startsWith(u"MODE : "_s));
  QVERIFY(log_line(2).text().startsWith(u"CAUTION: The body mass index"_s));
  QCOMPARE(line_colour(2), QColor(160, 0, 0));
  // One line, whole: the log wraps it to its own width.
  QVERIFY(log_line(2).text().endsWith(u"or the weight in pounds?"_s));
  QCOMPARE(log_line(3).text(), QString());
  QCOMPARE(input_line(), u"155.937"_s);
}

void WINDOW_INPUT_TEST::caution_lines_are_seen_whole_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::newRow("a body mass index of 143") << 0 << u"7 0 Return 7 0 Return"_s;
  QTest::newRow("three cautions of a kidney mode")
      << 47 << u"1 5 Return 1 Return 1 0 Return"_s;
  // Found in a screenshot: a caution of exactly the core's line width, of
  // wide letters, was cut at the log's right edge by a few pixels.
  QTest::newRow("carboplatin above the target AUC and the GFR cap")
      << 76 << u"7 KP. 5 Return 1 4 0 Return"_s;
  QTest::newRow("a child's height in inches")
      << 53 << u"1 0 Return 1 Return 5 5 Return 0 KP. 5 Return"_s;
  QTest::newRow("a urine creatinine in mmol/L, and the note of drug dosing")
      << 26
      << u"1 7 0 Return 7 0 Return 1 KP. 2 Return 8 KP. 8 Return 1 5 0 0 "
         u"Return 8 0 Return 1 0 0 0 Return 1 2 Return"_s;
}

// Every caution line, and the notes in the same colour, fits the log's width
// whole, and the cautions stand in the lines the log shows without
// scrolling.
void WINDOW_INPUT_TEST::caution_lines_are_seen_whole() {
  QFETCH(int, mode);
  QFETCH(QString, keys);
  start_mode(mode);
  type_keys(window(), keys);
  QTextEdit* log = view->log_widget();
  const QRect view_rect = log->viewport()->rect();
  QAbstractTextDocumentLayout* layout = log->document()->documentLayout();
  int cautions = 0;
  for (int i = 0; i < log->document()->blockCount(); ++i) {
    const QString text = log_line(i).text();
    // An empty line has no fragment to take a colour from.
    if (text.isEmpty() || line_colour(i) != QColor(160, 0, 0)) continue;
    // Every row the line takes lies within the view's width.
    const QTextLayout* rows = log_line(i).layout();
    for (int row = 0; row < rows->lineCount(); ++row) {
      QVERIFY2(rows->lineAt(row).naturalTextWidth() <= view_rect.width(),
               qPrintable(text));
    }
    if (text.startsWith(u"CAUTION: "_s)) {
      ++cautions;
      const QRectF where = layout->blockBoundingRect(log_line(i));
      QVERIFY2(where.bottom() <= view_rect.height(), qPrintable(text));
    }
  }
  QVERIFY(cautions > 0);
  QCOMPARE(log->verticalScrollBar()->value(), 0);
  QCOMPARE(log->horizontalScrollBar()->value(), 0);
}

void WINDOW_INPUT_TEST::one_shot_conversion_without_a_value_asks_for_one() {
  MESSAGE_BOX_ANSWERER answerer;
  choose_from_menu_bar(find_mode(33)->menu_130_command);
  QCOMPARE(answerer.texts, QStringList{u"Input Values"_s});
  QCOMPARE(view->log_widget()->toPlainText(), QString());
}

void WINDOW_INPUT_TEST::held_enter_does_not_flash_the_message_box() {
  MESSAGE_BOX_ANSWERER answerer(2);
  start_mode(43);
  type_keys(window(), u"3 Return"_s);
  QCOMPARE(answerer.texts.size(), 1);
  QVERIFY(answerer.open_after_repeats);  // Repeats never pressed its OK.
  // Enter, still held after closing the box, repeats on the window: ignored.
  type_keys(window(), u"3"_s);
  QTest::simulateEvent(window(), true, Qt::Key_Return, {}, u"\r"_s, true);
  QTest::simulateEvent(window(), false, Qt::Key_Return, {}, u"\r"_s, false);
  QCOMPARE(answerer.texts.size(), 1);
  QCOMPARE(input_line(), u"3"_s);
  // A fresh press acts again.
  type_keys(window(), u"Return"_s);
  QCOMPARE(answerer.texts.size(), 2);
}

void WINDOW_INPUT_TEST::copy_all_and_copy_result_only_fill_the_clipboard() {
  start_mode(0);
  type_keys(window(), u"1 7 0 Return 6 5 Return"_s);
  const auto& core = view->application().main_window;
  QVERIFY(!core.input_line().empty());

  choose_from_menu_bar(command_id::copy_all);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QCOMPARE(copied->data(u"text/plain"_s),
           QByteArray::fromStdString(core.log_control().text()));
  QVERIFY(copied->data(u"text/plain"_s).contains("\r\n"));
  QVERIFY(copied->html().contains(u"color:#b814b8"_s));
  QVERIFY(copied->hasFormat(u"text/rtf"_s));
  // The whole log stays selected, scrolled to its top.
  const QTextCursor cursor = view->log_widget()->textCursor();
  QCOMPARE(cursor.selectionStart(), 0);
  QCOMPARE(cursor.selectionEnd(),
           view->log_widget()->document()->characterCount() - 1);
  QCOMPARE(view->log_widget()->verticalScrollBar()->value(), 0);

  choose_from_menu_bar(command_id::copy_result_only);
  QCOMPARE(QGuiApplication::clipboard()->text(), input_line());
  // In the input line's font, 15.1 pt (it was the log's 10.1 pt).
  const QMimeData* result = QGuiApplication::clipboard()->mimeData();
  QVERIFY(result->html().contains(u"font-size:15.1pt"_s));
  QVERIFY(result->data(u"text/rtf"_s).contains("\\fs30\\"));
}

void WINDOW_INPUT_TEST::copy_selected_area_copies_the_users_selection() {
  start_mode(0);
  QTextEdit* log = view->log_widget();
  QTextCursor selection(log->document());
  selection.setPosition(log_line(1).position() + 2);
  selection.setPosition(log_line(2).position() + 6, QTextCursor::KeepAnchor);
  log->setTextCursor(selection);
  choose_from_menu_bar(command_id::copy_selected_area);
  QCOMPARE(QGuiApplication::clipboard()->text(),
           log_line(1).text().mid(2) + u"\r\n"_s + log_line(2).text().left(6));
}

void WINDOW_INPUT_TEST::about_and_donation_open_the_product_pages() {
  // No browser opens them here: each says so and gives its address.
  MESSAGE_BOX_ANSWERER answerer;
  choose_from_menu_bar(command_id::about);
  choose_from_menu_bar(command_id::donation);
  QCOMPARE(opened,
           (QStringList{
               u"https://quelm.invalid/index.html#QUELM_MEDICAL_CALCULATOR"_s,
               u"https://quelm.invalid/software/donations.html"_s}));
  QCOMPARE(answerer.texts,
           (QStringList{
               u"The page could not be opened. Its address is:\n"
               "https://quelm.invalid/index.html#QUELM_MEDICAL_CALCULATOR"_s,
               u"The page could not be opened. Its address is:\n"
               "https://quelm.invalid/software/donations.html"_s}));
  QVERIFY(view->isVisible());
}

void WINDOW_INPUT_TEST::right_click_on_the_log_opens_the_calculation_menu() {
  // Chooses blood volume from the menu once it shows.
  QStringList shown_items;
  bool leading_separator_shown = false;
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    poll.stop();
    // MODE begins with a separator, which Qt drops unless told not to.
    leading_separator_shown =
        !menu->separatorsCollapsible() && !menu->actions().isEmpty() &&
        menu->actions().first()->isSeparator() &&
        menu->actionGeometry(menu->actions().first()).height() > 0;
    for (const QAction* action : menu->actions()) shown_items << action->text();
    QAction* item =
        find_action(menu->actions(), find_mode(43)->menu_131_command);
    menu->close();
    if (item != nullptr) item->trigger();
  });
  poll.start(10);
  const QWidget* viewport = view->log_widget()->viewport();
  QTest::mouseClick(window(), Qt::RightButton, {},
                    viewport->mapTo(view.get(), viewport->rect().center()));
  QVERIFY(shown_items.contains(u"&Unit Conversion"_s));
  QVERIFY(leading_separator_shown);
  QCOMPARE(view->application().main_window.mode(), 43);
  QVERIFY(log_line(1).text().startsWith(u"MODE : "_s));
}

void WINDOW_INPUT_TEST::german_locale_keeps_the_decimal_point() {
  LOCALE_SWITCH locale;
  if (!locale.use("de_DE.UTF-8", u"de_DE"_s, u"UTF-8"_s)) {
    QSKIP("The de_DE.UTF-8 locale is neither installed nor buildable.");
  }
  char printed[16];
  std::snprintf(printed, sizeof printed, "%g", 2.5);
  QCOMPARE(QByteArray(printed), QByteArray("2,5"));  // The locale is active.

  type_keys(window(), u"1 KP. 5"_s);
  QCOMPARE(input_line(), u"1.5"_s);
  click(control_id::add);
  type_keys(window(), u"1 KP. 2 Return"_s);
  QCOMPARE(input_line(), u"2.7"_s);
}

namespace {

// One key press as a keyboard layout delivers it: the key, its text and the
// modifiers held.
struct TYPED_KEY {
  Qt::Key key;
  const char* text;
  Qt::KeyboardModifiers modifiers = {};
};

void press(QWindow* window, const TYPED_KEY& typed) {
  QTest::sendKeyEvent(QTest::Click, window, typed.key,
                      QString::fromUtf8(typed.text), typed.modifiers);
}

}  // namespace

void WINDOW_INPUT_TEST::typed_text_decides_on_us_and_german_layouts() {
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  const struct {
    const char* name;
    std::vector<TYPED_KEY> keys;
    QString shown;
  } cases[] = {
      // Before the fix: 705382, 15, 53214 and 583.
      {"US: 70.5+3*2 Enter",
       {{Qt::Key_7, "7"},
        {Qt::Key_0, "0"},
        {Qt::Key_Period, "."},
        {Qt::Key_5, "5"},
        {Qt::Key_Plus, "+", shift},
        {Qt::Key_3, "3"},
        {Qt::Key_Asterisk, "*", shift},
        {Qt::Key_2, "2"},
        {Qt::Key_Return, "\r"}},
       u"147"_s},
      {"German: 70,5 Enter",
       {{Qt::Key_7, "7"},
        {Qt::Key_0, "0"},
        {Qt::Key_Comma, ","},
        {Qt::Key_5, "5"},
        {Qt::Key_Return, "\r"}},
       u"70.5"_s},
      {"German keypad: 1,5 with its decimal comma",
       {{Qt::Key_1, "1", keypad},
        {Qt::Key_Comma, ",", keypad},
        {Qt::Key_5, "5", keypad}},
       u"1.5"_s},
      {"keypad 5 * 3 + 2 - 1 / 4 Enter",
       {{Qt::Key_5, "5", keypad},
        {Qt::Key_Asterisk, "*", keypad},
        {Qt::Key_3, "3", keypad},
        {Qt::Key_Plus, "+", keypad},
        {Qt::Key_2, "2", keypad},
        {Qt::Key_Minus, "-", keypad},
        {Qt::Key_1, "1", keypad},
        {Qt::Key_Slash, "/", keypad},
        {Qt::Key_4, "4", keypad},
        {Qt::Key_Enter, "\r", keypad}},
       u"4"_s},
      {"US Shift+5 types %, refused with a beep",
       {{Qt::Key_1, "1"}, {Qt::Key_Percent, "%", shift}},
       u"1"_s},
      {"German = is Shift+0 and is ENTER",
       {{Qt::Key_8, "8"},
        {Qt::Key_Plus, "+"},
        {Qt::Key_1, "1"},
        {Qt::Key_Equal, "=", shift}},
       u"9"_s},
      {"German \u00f7 and \u00d7 from a compose key",
       {{Qt::Key_9, "9"},
        {Qt::Key_division, "\u00f7"},
        {Qt::Key_3, "3"},
        {Qt::Key_multiply, "\u00d7"},
        {Qt::Key_2, "2"},
        {Qt::Key_Return, "\r"}},
       u"6"_s},
      {"a leading point", {{Qt::Key_Period, "."}, {Qt::Key_8, "8"}}, u"0.8"_s},
  };
  for (const auto& c : cases) {
    view->command(control_id::reset);
    for (const TYPED_KEY& key : c.keys) press(window(), key);
    QVERIFY2(input_line() == c.shown, qPrintable(QString::fromUtf8(c.name) +
                                                 u" shows "_s + input_line()));
  }
}

void WINDOW_INPUT_TEST::paste_takes_a_number_from_the_clipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  type_keys(window(), u"1 2"_s);
  clipboard->setText(u"70,5"_s);
  press(window(), {Qt::Key_V, "\x16", Qt::ControlModifier});
  QCOMPARE(input_line(), u"70.5"_s);
  clipboard->setText(u" 12.25\r\n"_s);
  press(window(), {Qt::Key_Insert, "", Qt::ShiftModifier});
  QCOMPARE(input_line(), u"12.25"_s);

  MESSAGE_BOX_ANSWERER answerer;
  // A number that reads two ways; a direction override, which must not
  // turn the message around; nothing.
  for (const QString& text : {u"1,234.5"_s, u"\u202e5.07"_s, QString()}) {
    if (text.isEmpty()) {
      clipboard->clear();
    } else {
      clipboard->setText(text);
    }
    press(window(), {Qt::Key_V, "\x16", Qt::ControlModifier});
  }
  QCOMPARE(input_line(), u"12.25"_s);
  QCOMPARE(answerer.texts,
           (QStringList{u"1,234.5 could be 1.2345 or 1234.5: type it with the "
                        "decimal point."_s,
                        u"\"\\u202e5.07\" was not pasted: paste a number "
                        "only, such as 70.5, 70,5 or -3."_s,
                        u"There is no text to paste."_s}));
}

void WINDOW_INPUT_TEST::middle_click_pastes_the_primary_selection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) {
    QSKIP(
        "This platform has no primary selection (the real-window test "
        "covers it under X11).");
  }
  clipboard->setText(u"65"_s, QClipboard::Selection);
  QLineEdit* input = view->input_line_widget();
  QTest::mouseClick(window(), Qt::MiddleButton, {},
                    input->mapTo(view.get(), input->rect().center()));
  QCOMPARE(input_line(), u"65"_s);
}

void WINDOW_INPUT_TEST::ctrl_c_copies_in_the_copy_commands_flavours() {
  start_mode(0);
  QTextEdit* log = view->log_widget();
  log->setFocus();
  QTextCursor selection(log->document());
  selection.setPosition(log_line(3).position());
  selection.setPosition(log_line(5).position() + 3, QTextCursor::KeepAnchor);
  log->setTextCursor(selection);
  press(window(), {Qt::Key_C, "\x03", Qt::ControlModifier});
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  // CR LF, HTML with the line colours and RTF, as Copy Selected Area; Qt's
  // own copy gave LF and markdown without RTF.
  QCOMPARE(copied->text(), log_line(3).text() + u"\r\n"_s + log_line(4).text() +
                               u"\r\n"_s + log_line(5).text().left(3));
  QVERIFY(copied->html().contains(u"color:#b814b8"_s));
  QVERIFY(copied->hasFormat(u"text/rtf"_s));

  type_keys(window(), u"1 7 0"_s);
  QLineEdit* input = view->input_line_widget();
  input->setFocus();
  input->selectAll();
  press(window(), {Qt::Key_Insert, "", Qt::ControlModifier});
  QCOMPARE(QGuiApplication::clipboard()->text(), u"170"_s);
  QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(
      u"font-size:15.1pt"_s));
}

void WINDOW_INPUT_TEST::operators_are_refused_inside_a_guided_entry() {
  MESSAGE_BOX_ANSWERER answerer;
  start_mode(41);  // Body surface area: height, then weight.
  type_keys(window(), u"1 8 0 Return 8 0"_s);
  press(window(), {Qt::Key_Plus, "+", Qt::ShiftModifier});
  click(control_id::multiply);
  QCOMPARE(
      answerer.texts,
      (QStringList{
          u"Finish this entry with ENTER (or BACK) before calculating."_s,
          u"Finish this entry with ENTER (or BACK) before calculating."_s}));
  QCOMPARE(input_line(), u"80"_s);
  type_keys(window(), u"Return"_s);
  QCOMPARE(view->application().main_window.record().weight_kg, 80.0);
}

QTEST_MAIN(WINDOW_INPUT_TEST)
#include "window_input_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard and for screen readers: mnemonics, F10,
// Shift+F10, the input line's accessible state, and the announcements of the
// waiting prompt and of the result.
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "gui/accessibility.h"
#include "gui/main_window_view.h"
#include "gui/menu_builder.h"
#include "guided/mode_table.h"
#include "resources/menus.h"
#include "window_test_support.h"

using namespace Qt::StringLiterals;

class MENU_KEYBOARD_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void every_menu_item_has_a_unique_mnemonic();
  void keys_open_the_menus_data();
  void keys_open_the_menus();
  void input_line_is_an_editable_line_and_the_window_a_frame();
  void prompt_and_result_are_announced();
  void a_caution_is_announced_with_the_result();
  void a_shortened_item_is_named_whole();

 private:
  QWindow* window() const { return view->windowHandle(); }
  QString announced() const;
  // The first item of the menu that the key opened, once it shows (then it
  // is closed); empty if none opened within five seconds.
  QString menu_opened_by(Qt::Key key, Qt::KeyboardModifiers modifiers);

  std::unique_ptr<MAIN_WINDOW_VIEW> view;
};

void MENU_KEYBOARD_TEST::init() {
  view = std::make_unique<MAIN_WINDOW_VIEW>("https://quelm.invalid/",
                                            [](const QUrl&) { return false; });
  view->show();
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void MENU_KEYBOARD_TEST::cleanup() {
  view.reset();
}

// Every item of every menu, down to the calculations, shows one letter
// underlined, and no two items of one menu share it.
void check_unique_mnemonics(QMenu& menu) {
  Q_EMIT menu.aboutToShow();
  QStringList mnemonics;
  for (QAction* item : menu.actions()) {
    if (item->isSeparator()) continue;
    const QString text = item->text();
    const qsizetype marker = text.indexOf(u'&');
    QVERIFY2(marker >= 0, qPrintable(text));
    const QChar letter = text[marker + 1].toLower();
    QVERIFY2(!mnemonics.contains(letter), qPrintable(text));
    mnemonics << letter;
    if (item->menu() != nullptr) check_unique_mnemonics(*item->menu());
  }
}

void MENU_KEYBOARD_TEST::every_menu_item_has_a_unique_mnemonic() {
  for (QAction* title : view->menu_bar()->actions()) {
    QVERIFY2(title->text().startsWith(u'&'), qPrintable(title->text()));
    check_unique_mnemonics(*title->menu());
  }
  QMenu* mode = view->menu_bar()->actions()[2]->menu();
  QStringList popups;
  for (QAction* item : mode->actions()) {
    if (item->menu() != nullptr) popups << item->text();
  }
  QVERIFY(popups.contains(u"&Body Mass Index (BMI)"_s));
  QVERIFY(popups.contains(u"Body &Surface Area (BSA)"_s));
}

QString MENU_KEYBOARD_TEST::menu_opened_by(Qt::Key key,
                                           Qt::KeyboardModifiers modifiers) {
  QString opened;
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    poll.stop();
    const QList<QAction*> items = menu->actions();
    opened = items.isEmpty() ? u"(empty)"_s : items.first()->text();
    if (opened.isEmpty() && items.size() > 1) opened = items[1]->text();
    menu->close();
  });
  poll.start(10);
  QTest::keyClick(window(), key, modifiers);
  // The outcome is read from opened, empty when no menu showed in time.
  static_cast<void>(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
  poll.stop();
  return opened;
}

void MENU_KEYBOARD_TEST::keys_open_the_menus_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("first_item");
  QTest::newRow("F10 opens the menu bar at FILE")
      << int(Qt::Key_F10) << int(Qt::NoModifier)
      << u"&Open Patient Data (FHIR)..."_s;
  QTest::newRow("Alt+E opens EDIT")
      << int(Qt::Key_E) << int(Qt::AltModifier) << u"&Copy All"_s;
  QTest::newRow("Alt+I opens INFORMATION")
      << int(Qt::Key_I) << int(Qt::AltModifier)
      << u"&ABOUT QUELM MEDICAL CALCULATOR"_s;
  // The right-click menu starts with a separator; its first item follows.
  QTest::newRow("Shift+F10 opens the right-click menu")
      << int(Qt::Key_F10) << int(Qt::ShiftModifier)
      << u"&Allowable Blood Loss (ABL)"_s;
}

void MENU_KEYBOARD_TEST::keys_open_the_menus() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, first_item);
  QCOMPARE(menu_opened_by(Qt::Key(key), Qt::KeyboardModifiers(modifiers)),
           first_item);
}

void MENU_KEYBOARD_TEST::
    input_line_is_an_editable_line_and_the_window_a_frame() {
  // A screen reader once said "read only text" for the line the keys type
  // into, and started every announcement with "... dialog".
  QAccessibleInterface* line =
      QAccessible::queryAccessibleInterface(view->input_line_widget());
  QVERIFY(line != nullptr);
  QCOMPARE(line->role(), QAccessible::EditableText);
  QVERIFY(!line->state().readOnly);
  QVERIFY(line->state().editable);
  QVERIFY(!line->state().multiLine);
  QAccessibleInterface* window_itself =
      QAccessible::queryAccessibleInterface(view.get());
  QVERIFY(window_itself != nullptr);
  QCOMPARE(window_itself->role(), QAccessible::Window);
  QCOMPARE(line->text(QAccessible::Name), u"input line"_s);
  type_keys(window(), u"4 2"_s);
  QCOMPARE(line->text(QAccessible::Value), u"42"_s);
  QVERIFY(line->textInterface() != nullptr);
  QCOMPARE(line->textInterface()->text(0, 2), u"42"_s);
}

// What the announcer says now, as assistive technology reads it: the name
// of the window's notification, which shows afresh with every announcement.
QString MENU_KEYBOARD_TEST::announced() const {
  auto* announcer = view->findChild<ANNOUNCER*>();
  if (announcer == nullptr || !announcer->isVisible()) return {};
  QAccessibleInterface* notification =
      QAccessible::queryAccessibleInterface(announcer);
  if (notification == nullptr ||
      notification->role() != QAccessible::Notification) {
    return {};
  }
  return notification->text(QAccessible::Name);
}

void MENU_KEYBOARD_TEST::prompt_and_result_are_announced() {
  QStringList said;
  const MODE_ROW* bmi = find_mode_by_slug("bmi-cm-kg");
  QAction* item =
      find_action(view->menu_bar()->actions(), bmi->menu_130_command);
  item->trigger();
  said << announced();
  type_keys(window(), u"2 0 0 Enter"_s);
  said << announced();
  type_keys(window(), u"1 0 0 Enter"_s);
  said << announced();
  // The log has the focus now; the result is said all the same.
  view->log_widget()->setFocus();
  type_keys(window(), u"+ 5 Enter"_s);
  said << announced();
  QCOMPARE(said, (QStringList{u"1.Enter Height (centimeters)"_s,
                              u"2.Enter Weight (kilograms)"_s,
                              u"BMI 25, overweight zone. BMI PRIME 1, "
                              u"overweight zone"_s,
                              u"30"_s}));
}

void MENU_KEYBOARD_TEST::a_caution_is_announced_with_the_result() {
  QAction* item = find_action(view->menu_bar()->actions(),
                              find_mode_by_slug("bmi-cm-kg")->menu_130_command);
  item->trigger();
  type_keys(window(), u"3 0 0 Enter 7 0 0 Enter"_s);
  const QString said = announced();
  QVERIFY2(said.startsWith(u"BMI 77.7778, very severely obese zone. BMI "
                           u"PRIME 3.11111, very severely obese zone. "
                           u"Caution: The body mass index"_s),
           qPrintable(said));
  QVERIFY2(said.contains(u"was the height entered in inches or metres"_s),
           qPrintable(said));
}

// The drug dosing items are too wide for a menu beside its parent: they are
// drawn with their middle left out, and screen readers once heard them so,
// "…" and all. Their accessible names are the whole texts.
void MENU_KEYBOARD_TEST::a_shortened_item_is_named_whole() {
  QMenu menu;
  std::vector<MENU_ITEM> drugs;
  for (const MENU_ITEM& popup : context_menu().items) {
    for (const MENU_ITEM& inner : popup.items) {
      if (inner.kind == MENU_ITEM_KIND::popup) drugs = inner.items;
    }
    if (!drugs.empty()) break;
  }
  QCOMPARE(drugs.size(), std::size_t{3});
  add_menu_items(menu, drugs, {});
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(&menu);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const QString whole = QString::fromUtf8(drugs[std::size_t(i)].text);
    QCOMPARE(accessible->child(i)->text(QAccessible::Name), whole);
    const QString shown =
        menu.actions().at(i)->property("quelm_shown_text").toString();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.size() < whole.size());
  }
}

QTEST_MAIN(MENU_KEYBOARD_TEST)
#include "menu_keyboard_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Find Calculation in the window: Ctrl+F and MODE's item open it, the list
// answers the shared table of queries as the user types, Up, Down and Enter
// start the chosen calculation, Escape closes without starting one, and the
// announcer says the count and the chosen item.
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <memory>
#include <sstream>

#include "gui/accessibility.h"
#include "gui/finder_dialog.h"
#include "gui/main_window_view.h"
#include "gui/qt_text.h"
#include "guided/mode_table.h"
#include "window_test_support.h"

using namespace Qt::StringLiterals;

class FINDER_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void lists_what_the_shared_table_asks_for();
  void enter_starts_the_chosen_calculation();
  void escape_closes_without_starting_one();
  void mode_menu_opens_it_and_shows_its_key();
  void says_the_count_and_the_chosen_item();

 private:
  FINDER_DIALOG* open_by_keys();
  void type_query(FINDER_DIALOG& finder, const QString& query);
  QString said() const;

  std::unique_ptr<MAIN_WINDOW_VIEW> view;
};

void FINDER_TEST::init() {
  view = std::make_unique<MAIN_WINDOW_VIEW>("https://quelm.invalid/",
                                            [](const QUrl&) { return false; });
  view->show();
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void FINDER_TEST::cleanup() {
  view.reset();
}

FINDER_DIALOG* FINDER_TEST::open_by_keys() {
  QTest::keyClick(view->windowHandle(), Qt::Key_F, Qt::ControlModifier);
  FINDER_DIALOG* finder = view->finder();
  if (finder != nullptr) {
    if (!QTest::qWaitForWindowActive(finder)) return nullptr;
  }
  return finder;
}

void FINDER_TEST::type_query(FINDER_DIALOG& finder, const QString& query) {
  finder.query_line()->clear();
  QTest::keyClicks(finder.query_line(), query);
}

QString FINDER_TEST::said() const {
  const auto* announcer = view->findChild<ANNOUNCER*>();
  return announcer != nullptr ? announcer->accessibleName() : QString();
}

void FINDER_TEST::lists_what_the_shared_table_asks_for() {
  FINDER_DIALOG* finder = open_by_keys();
  QVERIFY(finder != nullptr);
  std::ifstream file(QUELM_FIND_QUERIES);
  int queries = 0;
  for (std::string line; std::getline(file, line);) {
    const std::size_t arrow = line.find(" => ");
    if (line.empty() || line.front() == '#' || arrow == std::string::npos) {
      continue;
    }
    const QString query = QString::fromStdString(line.substr(0, arrow));
    QStringList expected;
    std::istringstream slugs(line.substr(arrow + 4));
    for (std::string slug; slugs >> slug;) {
      if (slug != "nothing") expected << QString::fromStdString(slug);
    }
    type_query(*finder, query);
    QStringList listed;
    for (int row = 0; row < finder->list()->count(); ++row) {
      const int command = finder->list()->item(row)->data(Qt::UserRole).toInt();
      const MODE_ROW* mode = find_mode_by_command(command);
      listed << (mode != nullptr ? qt_text(mode->slug) : u"?"_s);
    }
    QCOMPARE(listed, expected);
    ++queries;
  }
  QVERIFY(queries >= 5);
}

void FINDER_TEST::enter_starts_the_chosen_calculation() {
  FINDER_DIALOG* finder = open_by_keys();
  QVERIFY(finder != nullptr);
  type_query(*finder, u"bmi cm kg"_s);
  QVERIFY(finder->list()->count() >= 2);
  // The second found: Down once from the first, then Enter.
  QTest::keyClick(finder->query_line(), Qt::Key_Down);
  QCOMPARE(finder->list()->currentRow(), 1);
  const MODE_ROW* chosen = find_mode_by_command(
      finder->list()->currentItem()->data(Qt::UserRole).toInt());
  QVERIFY(chosen != nullptr);
  QTest::keyClick(finder->query_line(), Qt::Key_Return);
  QTRY_VERIFY(view->finder() == nullptr);
  QVERIFY2(view->log_widget()->toPlainText().contains(u"MODE : "_s +
                                                      qt_text(chosen->title)),
           qPrintable(view->log_widget()->toPlainText()));
}

void FINDER_TEST::escape_closes_without_starting_one() {
  FINDER_DIALOG* finder = open_by_keys();
  QVERIFY(finder != nullptr);
  type_query(*finder, u"carbo"_s);
  QTest::keyClick(finder->query_line(), Qt::Key_Escape);
  QTRY_VERIFY(view->finder() == nullptr);
  QCOMPARE(view->log_widget()->toPlainText(), QString());
}

void FINDER_TEST::mode_menu_opens_it_and_shows_its_key() {
  QMenu* mode = nullptr;
  for (QAction* action : view->menu_bar()->actions()) {
    if (action->text().remove(u'&') == u"MODE"_s) mode = action->menu();
  }
  QVERIFY(mode != nullptr);
  Q_EMIT mode->aboutToShow();
  QAction* item = mode->actions().last();
  QCOMPARE(item->text().remove(u'&'), u"Find Calculation\u2026"_s);
  QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+F"_s));
  item->trigger();
  QVERIFY(view->finder() != nullptr);
  QVERIFY(QTest::qWaitForWindowActive(view->finder()));
  QCOMPARE(view->finder()->list()->count(), int(mode_table().size()));
}

void FINDER_TEST::says_the_count_and_the_chosen_item() {
  FINDER_DIALOG* finder = open_by_keys();
  QVERIFY(finder != nullptr);
  type_query(*finder, u"carbo"_s);
  QCOMPARE(said(), u"1 calculation found: Dosing and Fluids > "_s +
                       finder->list()->item(0)->text().section(u" > "_s, 1));
  type_query(*finder, u"zzzz"_s);
  QCOMPARE(said(), u"No calculation found"_s);
  type_query(*finder, u"cockcroft"_s);
  QTest::keyClick(finder->query_line(), Qt::Key_Down);
  QVERIFY2(
      said().endsWith(u", 2 of "_s + QString::number(finder->list()->count())),
      qPrintable(said()));
}

QTEST_MAIN(FINDER_TEST)
#include "finder_test.moc"

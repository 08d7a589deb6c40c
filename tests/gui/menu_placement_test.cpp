// SPDX-License-Identifier: GPL-3.0-or-later
// A submenu never opens over the item that opened it, wherever the window
// stands on the smallest screen the calculator is made for (1024 × 768): a
// click on the item must not land on one of its entries.
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <memory>

#include "gui/main_window_view.h"
#include "gui/menu_builder.h"

class MENU_PLACEMENT_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void submenu_place_leaves_the_parent_item_free_data();
  void submenu_place_leaves_the_parent_item_free();
  void no_popup_covers_its_parent_item_data();
  void no_popup_covers_its_parent_item();
};

namespace {

const QRect screen(0, 0, 1024, 768);

}  // namespace

void MENU_PLACEMENT_TEST::submenu_place_leaves_the_parent_item_free_data() {
  QTest::addColumn<QRect>("placed");
  QTest::addColumn<QRect>("parent_menu");
  QTest::addColumn<QRect>("parent_item");
  QTest::addColumn<QRect>("expected");
  // A parent menu of 270 px in the middle of the screen and its item.
  const QRect middle(377, 100, 270, 300);
  const QRect item(377, 250, 270, 22);
  QTest::newRow("clear of the item: left where Qt put it")
      << QRect(648, 250, 300, 200) << middle << item
      << QRect(648, 250, 300, 200);
  QTest::newRow("too wide for either side: below the item")
      << QRect(0, 250, 420, 200) << middle << item << QRect(0, 272, 420, 200);
  QTest::newRow("too tall below: above the item")
      << QRect(0, 250, 420, 600) << QRect(377, 600, 270, 160)
      << QRect(377, 700, 270, 22) << QRect(0, 100, 420, 600);
  QTest::newRow("room on the right after all")
      << QRect(200, 250, 300, 200) << QRect(100, 100, 270, 300)
      << QRect(100, 250, 270, 22) << QRect(370, 250, 300, 200);
}

void MENU_PLACEMENT_TEST::submenu_place_leaves_the_parent_item_free() {
  QFETCH(QRect, placed);
  QFETCH(QRect, parent_menu);
  QFETCH(QRect, parent_item);
  QFETCH(QRect, expected);
  const QRect result = submenu_place(placed, parent_menu, parent_item, screen);
  QCOMPARE(result, expected);
  QVERIFY(!result.intersects(parent_item));
  QVERIFY(screen.contains(result));
}

void MENU_PLACEMENT_TEST::no_popup_covers_its_parent_item_data() {
  QTest::addColumn<int>("left");
  const int width = 485;
  for (int left = 0; left <= 1024 - width; left += 90) {
    QTest::newRow(qPrintable(QString::number(left))) << left;
  }
  QTest::newRow("right edge") << 1024 - width;
}

namespace {

// Opens every submenu of menu in turn with the keyboard, as a user would,
// and checks that it leaves its item free; then its own submenus.
void check_submenus(QMenu& menu, QStringList& failures) {
  for (QAction* action : menu.actions()) {
    QMenu* submenu = action->menu();
    if (submenu == nullptr) continue;
    menu.setActiveAction(action);
    QTest::keyClick(&menu, Qt::Key_Right);
    if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 2000)) {
      failures << action->text() + QStringLiteral(": did not open");
      continue;
    }
    const QRect item(menu.mapToGlobal(menu.actionGeometry(action).topLeft()),
                     menu.actionGeometry(action).size());
    if (submenu->geometry().intersects(item)) {
      failures << action->text() + QStringLiteral(" covered at ") +
                      QString::number(submenu->x());
    }
    check_submenus(*submenu, failures);
    QTest::keyClick(submenu, Qt::Key_Escape);
    static_cast<void>(
        QTest::qWaitFor([submenu] { return !submenu->isVisible(); }, 2000));
  }
}

}  // namespace

void MENU_PLACEMENT_TEST::no_popup_covers_its_parent_item() {
  QFETCH(int, left);
  QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screen);
  MAIN_WINDOW_VIEW view("https://quelm.invalid/",
                        [](const QUrl&) { return false; });
  view.move(left, 40);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QStringList failures;
  for (QAction* title : view.menu_bar()->actions()) {
    QMenu* menu = title->menu();
    const QRect box = view.menu_bar()->actionGeometry(title);
    menu->popup(view.menu_bar()->mapToGlobal(box.bottomLeft()));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    check_submenus(*menu, failures);
    menu->close();
  }
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_MAIN(MENU_PLACEMENT_TEST)
#include "menu_placement_test.moc"

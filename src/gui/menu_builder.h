// SPDX-License-Identifier: GPL-3.0-or-later
// Qt menus built from the menu data of the core (menu 130 for the menu bar,
// menu 131 for the right-click menu). Every command item calls back with its
// command number, which its action also carries as data.
//
// Each item shows its mnemonic from the menu data underlined, and a submenu
// never opens over the item that opened it.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

#include "resources/menus.h"

class QMenu;
class QMenuBar;

// A command item calls on_command with its number; the finder item calls
// on_find.
struct MENU_HANDLERS {
  std::function<void(int command)> on_command;
  std::function<void()> on_find;
};

void add_menu_items(QMenu& menu, const std::vector<MENU_ITEM>& items,
                    const MENU_HANDLERS& handlers);

// One menu of the bar for each top-level popup. A popup's items are made
// when it is first about to show, so that start-up does not build the
// calculation menus that most runs never open.
void add_menus(QMenuBar& menu_bar, const std::vector<MENU_ITEM>& popups,
               const MENU_HANDLERS& handlers);

// The item's text with "&" before its mnemonic and any "&" of the text
// doubled.
QString with_mnemonic(const MENU_ITEM& item);

// Where a submenu goes so that it leaves its parent item free: where Qt put
// it if that is clear of the item, else to the right of its parent menu,
// else to its left, else below the item, else above it, each only where it
// fits on the screen; where nothing fits, where Qt put it. A click on the
// item that opened a submenu must never land on one of its entries.
QRect submenu_place(const QRect& placed, const QRect& parent_menu,
                    const QRect& parent_item, const QRect& screen);

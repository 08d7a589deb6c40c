// SPDX-License-Identifier: GPL-3.0-or-later
// Qt menus built from the menu data of the core (menu 130 for the menu bar,
// menu 131 for the right-click menu). Every command item calls back with its
// command number, which its action also carries as data.
//
// Each item shows its mnemonic from the menu data underlined.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "resources/menus.h"

class QMenu;
class QMenuBar;

using COMMAND_HANDLER = std::function<void(int command)>;

void add_menu_items(QMenu& menu, const std::vector<MENU_ITEM>& items,
                    const COMMAND_HANDLER& on_command);

// One menu of the bar for each top-level popup. A popup's items are made
// when it is first about to show, so that start-up does not build the
// calculation menus that most runs never open.
void add_menus(QMenuBar& menu_bar, const std::vector<MENU_ITEM>& popups,
               const COMMAND_HANDLER& on_command);

// The item's text with "&" before its mnemonic and any "&" of the text
// doubled.
QString with_mnemonic(const MENU_ITEM& item);

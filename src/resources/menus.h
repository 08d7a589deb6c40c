// SPDX-License-Identifier: GPL-3.0-or-later
// Menu 130 (the menu bar) and menu 131 (the right-click menu) as data. The
// calculation items of both are built from the mode table, in its order; the
// other items are listed here. Every item of every menu has its mnemonic,
// chosen here once by one rule, so that the window and the page underline
// the same letters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A finder item opens the front end's "Find Calculation..." list, which
// starts the chosen calculation by its command; it has no command itself.
enum class MENU_ITEM_KIND { command, popup, separator, finder };

// The finder item's text, at the end of the menu bar's MODE, and its
// shortcut.
inline constexpr std::string_view finder_item_text = "Find Calculation\u2026";
inline constexpr std::string_view finder_shortcut = "Ctrl+F";

struct MENU_ITEM {
  MENU_ITEM_KIND kind = MENU_ITEM_KIND::command;
  std::string text;
  int command = 0;               // For a command item.
  std::vector<MENU_ITEM> items;  // For a popup.
  // Where the mnemonic letter stands in text (a byte offset); npos for a
  // separator, or an item left without one when every letter of its text is
  // taken in its menu.
  std::size_t mnemonic = std::string::npos;
};

// The mnemonics of one menu's items, in order: each gets the first ASCII
// letter that starts a word of its text (after a blank or an opening
// bracket) and is not yet taken in the menu (upper and lower case are one
// letter), else the first letter not yet taken anywhere in its text. An
// item that has a mnemonic keeps it; taken holds the letters it has taken.
void choose_mnemonics(std::vector<MENU_ITEM>& items, std::string taken = {});

// The top-level popups of menu 130: FILE, EDIT, MODE, UNIT, INFORMATION.
const std::vector<MENU_ITEM>& main_menu();
// The first (and only) popup of menu 131: MODE, with the "Unit Conversion"
// submenu.
const MENU_ITEM& context_menu();

// Every command number of a menu, depth first.
std::vector<int> menu_commands(const MENU_ITEM& menu);

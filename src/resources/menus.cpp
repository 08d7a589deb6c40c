// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/menus.h"

#include "guided/mode_table.h"
#include "resources/dialog_template.h"

namespace {

MENU_ITEM popup(std::string text, std::vector<MENU_ITEM> items = {}) {
  return {MENU_ITEM_KIND::popup, std::move(text), 0, std::move(items)};
}

MENU_ITEM command(std::string text, int number) {
  return {MENU_ITEM_KIND::command, std::move(text), number, {}};
}

MENU_ITEM separator() {
  return {MENU_ITEM_KIND::separator, {}, 0, {}};
}

// Finds the popup with this text among the items, or appends it.
MENU_ITEM& popup_in(std::vector<MENU_ITEM>& items, std::string_view text) {
  for (MENU_ITEM& item : items) {
    if (item.kind == MENU_ITEM_KIND::popup && item.text == text) return item;
  }
  items.push_back(popup(std::string(text)));
  return items.back();
}

// The calculation items of one section, in table order, each under its
// popups; a row may ask for a separator before its first popup.
std::vector<MENU_ITEM> section_items(MENU_SECTION section, bool bar) {
  std::vector<MENU_ITEM> items;
  for (const MODE_ROW& row : mode_table()) {
    if (row.section != section) continue;
    if (row.separator_before) items.push_back(separator());
    std::vector<MENU_ITEM>* level = &items;
    for (std::string_view name : row.popups)
      level = &popup_in(*level, name).items;
    level->push_back(
        command(std::string(row.item_text),
                bar ? row.menu_130_command : row.menu_131_command));
  }
  return items;
}

MENU_ITEM finder() {
  return {MENU_ITEM_KIND::finder, std::string(finder_item_text), 0, {}};
}

// The MODE menu of the bar: the calculations, then the finder.
std::vector<MENU_ITEM> mode_items() {
  std::vector<MENU_ITEM> items = section_items(MENU_SECTION::mode, true);
  items.push_back(separator());
  items.push_back(finder());
  return items;
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t mnemonic_in(std::string_view text, std::string_view taken) {
  for (const bool word_start_only : {true, false}) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool starts_word =
          i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
      if (is_ascii_letter(text[i]) && (starts_word || !word_start_only) &&
          taken.find(lower(text[i])) == std::string_view::npos) {
        return i;
      }
    }
  }
  return std::string::npos;
}

// Mnemonics for every menu, nested ones included.
std::vector<MENU_ITEM> with_mnemonics(std::vector<MENU_ITEM> items) {
  choose_mnemonics(items);
  return items;
}

}  // namespace

void choose_mnemonics(std::vector<MENU_ITEM>& items, std::string taken) {
  for (MENU_ITEM& item : items) {
    if (item.mnemonic != std::string::npos) continue;  // Chosen before.
    if (item.kind == MENU_ITEM_KIND::popup) choose_mnemonics(item.items);
    if (item.kind == MENU_ITEM_KIND::separator) continue;
    item.mnemonic = mnemonic_in(item.text, taken);
    if (item.mnemonic != std::string::npos) {
      taken += lower(item.text[item.mnemonic]);
    }
  }
}

const std::vector<MENU_ITEM>& main_menu() {
  static const std::vector<MENU_ITEM> menu = with_mnemonics({
      popup("FILE",
            {command("Open Patient Data (FHIR)...",
                     command_id::open_patient_data),
             command("Close Patient Data", command_id::close_patient_data),
             separator(), command("DONATION", command_id::donation),
             command("EXIT", command_id::exit)}),
      popup("EDIT",
            {command("Copy All", command_id::copy_all),
             command("Copy Result Only", command_id::copy_result_only),
             command("Copy Result as FHIR", command_id::copy_result_as_fhir),
             command("Copy Selected Area", command_id::copy_selected_area)}),
      popup("MODE", mode_items()),
      popup("UNIT", section_items(MENU_SECTION::unit, true)),
      popup("INFORMATION",
            {command("ABOUT QUELM MEDICAL CALCULATOR", command_id::about)}),
  });
  return menu;
}

const MENU_ITEM& context_menu() {
  static const MENU_ITEM menu = [] {
    MENU_ITEM mode = popup("MODE", {separator()});
    for (MENU_ITEM& item : section_items(MENU_SECTION::mode, false)) {
      mode.items.push_back(std::move(item));
    }
    mode.items.push_back(separator());
    // "Unit Conversion" chooses first, so that it keeps its U whatever
    // popups the calculations gain before it ("Kidney Function (UK, NICE)").
    MENU_ITEM units =
        popup("Unit Conversion", section_items(MENU_SECTION::unit, false));
    choose_mnemonics(units.items);
    units.mnemonic = 0;
    mode.items.push_back(std::move(units));
    choose_mnemonics(mode.items, "u");
    return mode;
  }();
  return menu;
}

std::vector<int> menu_commands(const MENU_ITEM& menu) {
  std::vector<int> commands;
  for (const MENU_ITEM& item : menu.items) {
    if (item.kind == MENU_ITEM_KIND::command) commands.push_back(item.command);
    for (int number : menu_commands(item)) commands.push_back(number);
  }
  return commands;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_alphabet.h"

#include <array>
#include <string_view>
#include <utility>

#include "guided/mode_table.h"
#include "input/keyboard_map.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"

namespace {

// Commands that no table lists: the framework's help command, the ids of the
// two text controls, and numbers in the gaps between the menu commands.
constexpr std::array<int, 8> foreign_commands = {0,    -1,    1000,  1001,
                                                 1012, 32850, 32911, 57670};

// Keys outside the keyboard map: Tab, Space, the main keyboard's period, the
// keypad operators, letters and the codes beside the mapped ranges.
constexpr std::array<int, 14> foreign_keys = {
    0, 9, 32, 47, 58, 65, 95, 106, 107, 109, 111, 190, 255, 256};

// The committed corpus was recorded when the modes stopped at 45. The menu
// commands of the modes added since then go at the end of the alphabet, so
// that every byte below the old alphabet's size keeps the event it had.
constexpr int first_mode_after_corpus = 46;

bool added_after_corpus(int command) {
  const MODE_ROW* row = find_mode_by_command(command);
  return row != nullptr && row->mode >= first_mode_after_corpus;
}

// Printable texts outside the typed-text map, and whether they change
// nothing: a shifted digit on a US layout and a letter (refused with a
// beep), a space (the focused button's), and characters that stand for a
// digit, the point or a minus in another script or width. The ones after
// the fourth were added after the corpus was recorded: they come last.
constexpr std::array<std::pair<std::string_view, bool>, 4> foreign_texts = {{
    {"%", true},
    {"a", true},
    {" ", true},
    {"\u0665", false},  // ARABIC-INDIC DIGIT FIVE types 5.
}};
constexpr std::array<std::pair<std::string_view, bool>, 6> script_texts = {{
    {"\u066b", false},  // ARABIC DECIMAL SEPARATOR: the point.
    {"\u2212", false},  // MINUS SIGN: subtracts.
    {"\uff11", false},  // FULLWIDTH DIGIT ONE.
    {"\u06f7", false},  // EXTENDED ARABIC-INDIC DIGIT SEVEN.
    {"\u066c", true},   // ARABIC THOUSANDS SEPARATOR: refused.
    {"\u3002", true},   // IDEOGRAPHIC FULL STOP: refused.
}};

// Pasted texts, and whether the paste is refused (and so changes nothing).
constexpr std::array<std::pair<std::string_view, bool>, 13> pasted_texts = {{
    {"70,5", false},
    {" -.5\r\n", false},
    {"1234567890123456789012345678901234567890123456789012345678901234", false},
    {"12345678901234567890123456789012345678901234567890123456789012345", true},
    {"1,234.5", true},
    {"abc", true},
    {"", true},
    {"1e3", true},
    // A lone sign is left by BACK; "1,234" and "1.234,5" read two ways; a
    // direction override must not reach the line.
    {"-5", false},
    {"-0", false},
    {"1,234", true},
    {"1.234,5", true},
    {"\u202e5.07", true},
}};

// Pastes in other scripts and widths, added after the corpus was recorded,
// and one longer than any number the line takes.
const std::array<std::pair<std::string, bool>, 5> script_pastes = {{
    {"\u0661\u0667\u0660", false},
    {"\u2212\u0663\u066b\u0665", false},
    {"\uff17\uff10\uff0c\uff15", false},
    {"1\u066c234", true},
    {std::string(1025, '7'), true},
}};

std::vector<ALPHABET_ENTRY> build_alphabet() {
  std::vector<ALPHABET_ENTRY> events;
  const auto is_button = [](int id) {
    for (const DIALOG_CONTROL& control : main_window_template().controls) {
      if (control.id == id) return control.kind == CONTROL_KIND::push_button;
    }
    return false;
  };
  // The buttons come first, in template order, then the menus' commands.
  for (int id : window_commands()) {
    if (added_after_corpus(id)) continue;
    events.push_back({{EVENT_KIND::command, id},
                      is_button(id) ? EVENT_GROUP::button : EVENT_GROUP::menu,
                      false});
  }
  for (const KEY_MAPPING& mapping : keyboard_map()) {
    for (int key = mapping.first_key; key <= mapping.last_key; ++key) {
      // Escape is mapped only to keep the dialog from closing.
      events.push_back({{EVENT_KIND::key, key},
                        EVENT_GROUP::key,
                        mapping.action_of(key) == ACTION::none});
    }
  }
  for (int id : foreign_commands) {
    events.push_back({{EVENT_KIND::command, id}, EVENT_GROUP::foreign, true});
  }
  for (int key : foreign_keys) {
    events.push_back({{EVENT_KIND::key, key}, EVENT_GROUP::foreign, true});
  }
  events.push_back(
      {{EVENT_KIND::select_log, 0}, EVENT_GROUP::selection, false});
  events.push_back(
      {{EVENT_KIND::clear_selection, 0}, EVENT_GROUP::selection, false});
  // Of those, the menu bar's command alone: the right-click menu's twin
  // selects the same row (both menus are compared for every mode by the
  // guided tests), and with both the alphabet would outgrow one byte.
  for (int id : window_commands()) {
    if (added_after_corpus(id) &&
        find_mode_by_command(id)->menu_130_command == id) {
      events.push_back({{EVENT_KIND::command, id}, EVENT_GROUP::menu, false});
    }
  }
  // Typed text and pastes come after them, so that the saved inputs from
  // before they existed keep their meaning.
  for (const TEXT_MAPPING& mapping : typed_text_map()) {
    events.push_back({{EVENT_KIND::typed, 0, std::string(mapping.text)},
                      EVENT_GROUP::typed,
                      false});
  }
  for (const auto& [text, changes_nothing] : foreign_texts) {
    events.push_back({{EVENT_KIND::typed, 0, std::string(text)},
                      EVENT_GROUP::typed,
                      changes_nothing});
  }
  for (const auto& [text, refused] : pasted_texts) {
    events.push_back({{EVENT_KIND::paste, 0, std::string(text)},
                      EVENT_GROUP::paste,
                      refused});
  }
  for (const auto& [text, changes_nothing] : script_texts) {
    events.push_back({{EVENT_KIND::typed, 0, std::string(text)},
                      EVENT_GROUP::typed,
                      changes_nothing});
  }
  for (const auto& [text, refused] : script_pastes) {
    events.push_back({{EVENT_KIND::paste, 0, std::string(text)},
                      EVENT_GROUP::paste,
                      refused});
  }
  return events;
}

}  // namespace

const std::vector<ALPHABET_ENTRY>& event_alphabet() {
  static const std::vector<ALPHABET_ENTRY> events = build_alphabet();
  return events;
}

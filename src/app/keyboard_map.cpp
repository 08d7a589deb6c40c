// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard_map.h"

#include <algorithm>
#include <array>

#include "app/fixed_texts.h"
#include "app/main_window.h"
#include "app/number_characters.h"
#include "app/text_routines.h"

namespace {

// The keys that type no text. What follows them (the default handling or
// not) is their action's. The digit keys serve Ctrl+digit, which types no
// text.
constexpr std::array<KEY_MAPPING, 10> key_table = {{
    {virtual_key::cancel, virtual_key::cancel, ACTION::back},
    {virtual_key::back, virtual_key::back, ACTION::back},
    {virtual_key::delete_key, virtual_key::delete_key, ACTION::back},
    {virtual_key::return_key, virtual_key::return_key, ACTION::enter},
    {virtual_key::escape, virtual_key::escape, ACTION::none},
    {virtual_key::end, virtual_key::end, ACTION::reset},
    {virtual_key::digit_0, virtual_key::digit_0 + 9, ACTION::digit_0},
    {virtual_key::numpad_0, virtual_key::numpad_0 + 9, ACTION::digit_0},
    {virtual_key::decimal, virtual_key::decimal, ACTION::point},
    // Z types "z", which is refused: only Ctrl+Z, which types nothing, is
    // the undo.
    {virtual_key::z, virtual_key::z, ACTION::undo},
}};

constexpr std::size_t typed_text_count() {
  std::size_t count = 0;
  for (const ACTION_ROW& row : action_table) {
    for (const std::string_view& text : row.typed_texts) count += !text.empty();
  }
  return count;
}

// Typed text, whichever key and layout typed it, in the action table's order.
constexpr std::array<TEXT_MAPPING, typed_text_count()> text_table = [] {
  std::array<TEXT_MAPPING, typed_text_count()> texts{};
  std::size_t i = 0;
  for (const ACTION_ROW& row : action_table) {
    for (const std::string_view& text : row.typed_texts) {
      if (!text.empty()) texts[i++] = {text, row.action};
    }
  }
  return texts;
}();

const KEY_MAPPING* find_key(int key) {
  for (const KEY_MAPPING& mapping : key_table) {
    if (key >= mapping.first_key && key <= mapping.last_key) return &mapping;
  }
  return nullptr;
}

bool followed_by_default_handling(ACTION action) {
  return action_row(action).then == KEY_THEN::default_handling;
}

}  // namespace

std::span<const KEY_MAPPING> keyboard_map() {
  return key_table;
}

std::span<const TEXT_MAPPING> typed_text_map() {
  return text_table;
}

bool is_printable_text(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    if (length == 0 || is_control_character(text.substr(i, length))) {
      return false;
    }
    i += length;
  }
  return true;
}

// A blank (Space) is no part of a number: it keeps its meaning for the
// focused control (pressing a button).
bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

const ACTION_ROW* find_action_by_typed_character(std::string_view character) {
  if (const ACTION_ROW* row = find_action_by_text(character)) return row;
  const std::optional<char> reading = number_character(character);
  if (!reading) return nullptr;
  return find_action_by_text(std::string_view(&*reading, 1));
}

bool key_acts_on_calculator(int key, std::string_view text,
                            KEY_CONTEXT context) {
  if (is_printable_text(text)) return !is_blank(text);
  if (context.in_log && key == virtual_key::end) return false;
  return find_key(key) != nullptr;
}

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_key_down(int key,
                                                       std::string_view text,
                                                       KEY_CONTEXT context) {
  if (!key_acts_on_calculator(key, text, context)) return true;
  // The handlers see whether the press repeats a held key for as long as
  // it runs.
  key_press_ = context.press;
  struct FRESH_AFTER {
    KEY_PRESS& press;
    ~FRESH_AFTER() { press = KEY_PRESS::fresh; }
  } fresh_after{key_press_};
  if (is_printable_text(text)) {
    // Typing: the text decides, whatever key and layout typed it, one
    // character after another. A character that is no digit, point or
    // operator of any script is refused aloud, never dropped.
    if (is_blank(text)) return true;
    ACTION action = ACTION::none;
    for (std::size_t i = 0; i < text.size();) {
      const std::string_view character =
          text.substr(i, utf8_sequence_length(text.substr(i)));
      const ACTION_ROW* row = find_action_by_typed_character(character);
      if (row == nullptr) {
        services_.beep(quoted_text(character) +
                       std::string(fixed_text::character_refused_text));
        return false;
      }
      action = row->action;
      perform(action);
      i += character.size();
    }
    return followed_by_default_handling(action);
  }
  const KEY_MAPPING* mapping = find_key(key);
  if (mapping == nullptr) return true;
  const ACTION action = mapping->action_of(key);
  perform(action);
  return followed_by_default_handling(action);
}

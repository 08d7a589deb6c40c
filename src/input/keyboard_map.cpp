// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyboard_map.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/number_characters.h"
#include "model/text_routines.h"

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

bool is_blank_text(std::string_view text) {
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
  if (is_printable_text(text)) return !is_blank_text(text);
  if (context.in_log && key == virtual_key::end) return false;
  return find_key(key) != nullptr;
}

std::optional<ACTION> key_action(int key, std::string_view text) {
  if (is_printable_text(text)) {
    // Typing a single character: the text decides, whatever key typed it.
    const ACTION_ROW* row = find_action_by_typed_character(text);
    if (row == nullptr) return std::nullopt;
    return row->action;
  }
  const KEY_MAPPING* mapping = find_key(key);
  if (mapping == nullptr) return std::nullopt;
  return mapping->action_of(key);
}

bool followed_by_default_handling(ACTION action) {
  return action_row(action).then == KEY_THEN::default_handling;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: what a typed text does, and the keyboard map of the keys that
// type no text, with whether the platform's default dialog handling (tab
// navigation, space on a focused button) follows. Virtual keys are the codes
// of the keyboard map table; the desktop window and the browser page
// translate their keys into them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "guided/guided_session.h"
#include "input/action_table.h"
#include "input/virtual_keys.h"

// Where a key press comes from: fresh or a held key's repeat, and whether the
// log has the focus, where the keys that move in a text (End) are the log's
// own.
struct KEY_CONTEXT {
  KEY_PRESS press = KEY_PRESS::fresh;
  bool in_log = false;
};

// A key that types no text, or a range of them, and its action. In a range
// the keys take consecutive actions from first_action on (the digit keys).
struct KEY_MAPPING {
  int first_key;
  int last_key;  // The row covers first_key to last_key.
  ACTION first_action;

  constexpr ACTION action_of(int key) const {
    return static_cast<ACTION>(static_cast<int>(first_action) + key -
                               first_key);
  }
};

// A typed text and what it types, from the action table.
struct TEXT_MAPPING {
  std::string_view text;
  ACTION action;
};

std::span<const KEY_MAPPING> keyboard_map();
std::span<const TEXT_MAPPING> typed_text_map();

// Whether a key's text is printable: not empty, valid UTF-8, and without C0
// or C1 control characters or DEL. A key with printable text is decided by
// its text alone.
bool is_printable_text(std::string_view text);

// A blank (Space) is no part of a number: it keeps its meaning for the
// focused control (pressing a button).
bool is_blank_text(std::string_view text);

// The action that one typed character takes, or nullptr: a text of the
// action table, or a character that stands for a digit, the point or "-" in
// another script or width (number_character): "٧" types 7, "٫" the point
// and "−" subtracts.
const ACTION_ROW* find_action_by_typed_character(std::string_view character);

// Whether the key acts on the calculator (the rule of on_key_down): any
// printable text but a blank (Space keeps its meaning for the focused
// control), which types its characters or is refused with a beep, or a key
// of the keyboard map when the text is not printable. Other keys keep their
// ordinary meaning for the focused control.
// In the log, End moves in the text as in any text area (with Ctrl too): it
// is RESET only elsewhere.
bool key_acts_on_calculator(int key, std::string_view text,
                            KEY_CONTEXT context = {});

// What a key does (the rule of on_key_down): a printable text decides by the
// text alone, a key without printable text through the keyboard map; nothing
// for a key or text that neither knows.
std::optional<ACTION> key_action(int key, std::string_view text);

// Whether the platform's default dialog handling follows an action's key.
bool followed_by_default_handling(ACTION action);

// SPDX-License-Identifier: GPL-3.0-or-later
// The actions of the main window, one row each: the command number of its
// button or menu item, the button's label, the words that name it in
// `quelm-calc keys`, the texts that type it, and whether it only edits the
// input line. The dialog template, the keyboard map, the typed-text rule, the
// key tokens, the fuzz alphabet and the browser page all read this table;
// the calculation commands of the menus come from the mode table instead.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "input/virtual_keys.h"

enum class ACTION {
  // The digits in order, so that digit_0 + n is the digit n.
  digit_0,
  digit_1,
  digit_2,
  digit_3,
  digit_4,
  digit_5,
  digit_6,
  digit_7,
  digit_8,
  digit_9,
  point,
  add,
  subtract,
  multiply,
  divide,
  power,
  root,
  natural_log,
  common_log,
  enter,
  back,
  reset,
  // Escape: nothing at all, and no default handling, so that Escape never
  // closes the window.
  none,
  to_cm,
  to_kg,
  to_pounds,
  to_inches,
  copy_all,
  copy_selected_area,
  copy_result_only,
  about,
  donation,
  exit,
  // FILE > Open Patient Data (FHIR)..., Close Patient Data; EDIT > Copy
  // Result as FHIR.
  open_patient_data,
  close_patient_data,
  copy_result_as_fhir,
  // Ctrl+Z: brings back the log, the input line and the calculation that
  // the last erasing command (RESET, a new calculation, ENTER after a
  // result) replaced; a second undo brings back what the first replaced.
  undo,
};

inline constexpr std::size_t action_count =
    static_cast<std::size_t>(ACTION::undo) + 1;

// The n-th digit's action.
constexpr ACTION digit_action(int digit) {
  return static_cast<ACTION>(static_cast<int>(ACTION::digit_0) + digit);
}

namespace control_id {
inline constexpr int input_line = 1000;
inline constexpr int output_log = 1001;
inline constexpr int digit_1 = 1002;
inline constexpr int digit_2 = 1013;
inline constexpr int digit_3 = 1014;
inline constexpr int digit_4 = 1015;
inline constexpr int digit_5 = 1016;
inline constexpr int digit_6 = 1017;
inline constexpr int digit_7 = 1018;
inline constexpr int digit_8 = 1019;
inline constexpr int digit_9 = 1020;
inline constexpr int digit_0 = 1021;
inline constexpr int point = 1022;
inline constexpr int back = 1023;
inline constexpr int reset = 1024;
inline constexpr int enter = 1025;
inline constexpr int add = 1026;
inline constexpr int subtract = 1027;
inline constexpr int multiply = 1028;
inline constexpr int divide = 1029;
inline constexpr int root = 1030;
inline constexpr int power = 1031;
inline constexpr int natural_log = 1032;
inline constexpr int common_log = 1033;
inline constexpr int to_inches = 1034;
inline constexpr int to_pounds = 1035;
inline constexpr int to_kg = 1036;
inline constexpr int to_cm = 1037;
}  // namespace control_id

namespace command_id {
inline constexpr int donation = 32771;
inline constexpr int exit = 32772;
inline constexpr int about = 32773;
inline constexpr int open_patient_data = 32774;
inline constexpr int close_patient_data = 32775;
inline constexpr int copy_all = 32820;
inline constexpr int copy_selected_area = 32821;
inline constexpr int copy_result_only = 32900;
inline constexpr int copy_result_as_fhir = 32901;
}  // namespace command_id

// Whether the platform's default dialog handling follows a key or a typed
// text (tab navigation, space on a focused button).
enum class KEY_THEN { default_handling, no_default_handling };

// A word of `quelm-calc keys`. It sends the action's command, or, where key
// is set, that virtual key through the keyboard map (a key with no button of
// its own, such as End).
struct ACTION_TOKEN {
  std::string_view name;
  int key = 0;
};

struct ACTION_ROW {
  ACTION action;
  int command;  // The button's control id or the menu command; 0: none.
  std::string_view label;  // The button's text; empty for a menu command.
  std::array<ACTION_TOKEN, 2> tokens;  // Unused places have an empty name.
  // The texts that type the action, whichever key and layout typed them.
  std::array<std::string_view, 2> typed_texts;
  // After a key or typed text of this action. ENTER never presses the
  // focused button, and Escape never closes the window.
  KEY_THEN then = KEY_THEN::default_handling;
  // Only edits the number being typed (a digit, the point, BACK): nothing a
  // screen reader needs to announce.
  bool edits_input_line = false;
};

namespace action_rows {
using enum ACTION;
using enum KEY_THEN;
namespace id = control_id;
namespace key = virtual_key;

// In the order of the enumeration. The order also gives the order of the
// tokens in `quelm-calc help` and of the typed texts in the fuzz alphabet.
inline constexpr std::array<ACTION_ROW, action_count> action_table = {{
    {digit_0, id::digit_0, "0", {}, {"0"}, default_handling, true},
    {digit_1, id::digit_1, "1", {}, {"1"}, default_handling, true},
    {digit_2, id::digit_2, "2", {}, {"2"}, default_handling, true},
    {digit_3, id::digit_3, "3", {}, {"3"}, default_handling, true},
    {digit_4, id::digit_4, "4", {}, {"4"}, default_handling, true},
    {digit_5, id::digit_5, "5", {}, {"5"}, default_handling, true},
    {digit_6, id::digit_6, "6", {}, {"6"}, default_handling, true},
    {digit_7, id::digit_7, "7", {}, {"7"}, default_handling, true},
    {digit_8, id::digit_8, "8", {}, {"8"}, default_handling, true},
    {digit_9, id::digit_9, "9", {}, {"9"}, default_handling, true},
    // Both the point and the comma are the decimal point, so that a layout
    // with a decimal comma types numbers as its users write them.
    {point, id::point, ".", {}, {".", ","}, default_handling, true},
    {add, id::add, "+", {{{"+"}}}, {"+"}},
    {subtract, id::subtract, "-", {{{"-"}}}, {"-"}},
    {multiply, id::multiply, "\u00d7", {{{"*"}}}, {"*", "\u00d7"}},
    {divide, id::divide, "\u00f7", {{{"/"}}}, {"/", "\u00f7"}},
    {power, id::power, "power", {{{"pow"}}}, {}},
    {root, id::root, "root", {{{"root"}}}, {}},
    {natural_log, id::natural_log, "log", {{{"ln"}}}, {}},
    {common_log, id::common_log, "log10", {{{"log10"}}}, {}},
    {enter,
     id::enter,
     "ENTER (=)",
     {{{"="}, {"enter"}}},
     {"="},
     no_default_handling},
    {back, id::back, "BACK", {{{"back"}}}, {}, default_handling, true},
    {reset, id::reset, "RESET", {{{"reset"}, {"end", key::end}}}, {}},
    {none, 0, "", {{{"esc", key::escape}}}, {}, no_default_handling},
    {to_cm, id::to_cm, "TO CM", {{{"to-cm"}}}, {}},
    {to_kg, id::to_kg, "TO KG", {{{"to-kg"}}}, {}},
    {to_pounds, id::to_pounds, "TO POUNDS", {{{"to-lb"}}}, {}},
    {to_inches, id::to_inches, "TO INCHES", {{{"to-in"}}}, {}},
    {copy_all, command_id::copy_all, "", {{{"copy-all"}}}, {}},
    {copy_selected_area,
     command_id::copy_selected_area,
     "",
     {{{"copy-selected"}}},
     {}},
    {copy_result_only,
     command_id::copy_result_only,
     "",
     {{{"copy-result"}}},
     {}},
    {about, command_id::about, "", {{{"about"}}}, {}},
    {donation, command_id::donation, "", {{{"donation"}}}, {}},
    {exit, command_id::exit, "", {{{"exit"}}}, {}},
    {open_patient_data,
     command_id::open_patient_data,
     "",
     {{{"open-record"}}},
     {}},
    {close_patient_data,
     command_id::close_patient_data,
     "",
     {{{"close-record"}}},
     {}},
    {copy_result_as_fhir,
     command_id::copy_result_as_fhir,
     "",
     {{{"copy-fhir"}}},
     {}},
    {undo, 0, "", {{{"undo", key::z}}}, {}, no_default_handling},
}};
}  // namespace action_rows

using action_rows::action_table;

constexpr const ACTION_ROW& action_row(ACTION action) {
  return action_table[static_cast<std::size_t>(action)];
}

// The action of a button or menu command, or nullptr for a command of no
// action (a calculation's, or none at all).
constexpr const ACTION_ROW* find_action_by_command(int command) {
  for (const ACTION_ROW& row : action_table) {
    if (row.command != 0 && row.command == command) return &row;
  }
  return nullptr;
}

// The action that a typed text types, or nullptr.
constexpr const ACTION_ROW* find_action_by_text(std::string_view text) {
  for (const ACTION_ROW& row : action_table) {
    for (const std::string_view& typed : row.typed_texts) {
      if (!typed.empty() && typed == text) return &row;
    }
  }
  return nullptr;
}

// The table lists every action once, in the order of the enumeration.
static_assert([] {
  for (std::size_t i = 0; i < action_count; ++i) {
    if (static_cast<std::size_t>(action_table[i].action) != i) return false;
  }
  return true;
}());

// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialog_template.h"

#include <array>

namespace {

using enum CONTROL_KIND;
namespace id = control_id;

// A push button: its control id and label are its action's.
constexpr DIALOG_CONTROL button(ACTION action, int x, int y, int width,
                                int height, std::string_view accessible_name) {
  const ACTION_ROW& row = action_row(action);
  return {row.command, push_button, row.label, x,
          y,           width,       height,    accessible_name};
}

constexpr std::array<DIALOG_CONTROL, 28> controls = {{
    {id::output_log, output_log, "", 5, 27, 312, 125, "calculation log"},
    {id::input_line, input_line, "", 5, 2, 312, 25, "input line"},
    button(ACTION::reset, 5, 278, 156, 32, "RESET, clear the calculator"),
    button(ACTION::enter, 161, 278, 156, 32, "ENTER (=), equals"),
    button(ACTION::digit_0, 5, 253, 78, 25, "0"),
    button(ACTION::point, 83, 253, 78, 25, ". decimal point"),
    button(ACTION::back, 161, 253, 78, 25,
           "BACK, delete the last character or go back one input"),
    button(ACTION::to_inches, 239, 253, 78, 25,
           "TO INCHES, convert centimetres to inches"),
    button(ACTION::digit_1, 5, 228, 78, 25, "1"),
    button(ACTION::digit_2, 83, 228, 78, 25, "2"),
    button(ACTION::digit_3, 161, 228, 78, 25, "3"),
    button(ACTION::to_pounds, 239, 228, 78, 25,
           "TO POUNDS, convert kilograms to pounds"),
    button(ACTION::digit_4, 5, 203, 78, 25, "4"),
    button(ACTION::digit_5, 83, 203, 78, 25, "5"),
    button(ACTION::digit_6, 161, 203, 78, 25, "6"),
    button(ACTION::to_kg, 239, 203, 78, 25,
           "TO KG, convert pounds to kilograms"),
    button(ACTION::digit_7, 5, 178, 78, 25, "7"),
    button(ACTION::digit_8, 83, 178, 78, 25, "8"),
    button(ACTION::digit_9, 161, 178, 78, 25, "9"),
    button(ACTION::to_cm, 239, 178, 78, 25,
           "TO CM, convert inches to centimetres"),
    button(ACTION::add, 5, 153, 39, 25, "+ add"),
    button(ACTION::subtract, 44, 153, 39, 25, "- subtract"),
    button(ACTION::multiply, 83, 153, 39, 25, "× multiply"),
    button(ACTION::divide, 122, 153, 39, 25, "÷ divide"),
    button(ACTION::natural_log, 161, 153, 39, 25, "log, natural logarithm"),
    button(ACTION::common_log, 200, 153, 39, 25, "log10, common logarithm"),
    button(ACTION::root, 239, 153, 39, 25, "root, y-th root of x"),
    button(ACTION::power, 278, 153, 39, 25, "power, x to the power y"),
}};

constexpr DIALOG_TEMPLATE main_window{322, 315, "QUELM MEDICAL CALCULATOR", 8,
                                      controls};

}  // namespace

const DIALOG_TEMPLATE& main_window_template() {
  return main_window;
}

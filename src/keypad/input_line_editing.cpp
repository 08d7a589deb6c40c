// SPDX-License-Identifier: GPL-3.0-or-later
// Editing of the input line: digits, the decimal point, BACK, RESET and
// paste. Typing appends to the number being entered, or starts a new one
// after an operator or a result; the line takes at most longest_input_line
// characters. A typed number is not checked further; a paste is.
#include <optional>

#include "app/fixed_texts.h"
#include "app/main_window.h"
#include "app/text_routines.h"

namespace {

// A pasted text as the number it stands for, or nothing: blanks trimmed, an
// optional leading minus, digits with at most one "." or "," as the decimal
// point (written "."), and a digit before a leading point ("-.5" is "-0.5").
// Thousands separators, exponents and signs elsewhere are refused, so that
// "1,234.5" can never become 1.234.
std::optional<std::string> pasted_number(std::string_view text) {
  text = trimmed(text);
  if (text.empty() || text.size() > longest_input_line) return std::nullopt;
  std::string number;
  std::size_t i = 0;
  if (text[0] == '-') {
    number += '-';
    i = 1;
  }
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if ((c == '.' || c == ',') && !point) {
      if (!digits) number += '0';
      number += '.';
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits || number.size() > longest_input_line) return std::nullopt;
  return number;
}

// The message for a paste that reads two ways, or nothing. A comma followed
// by exactly three digits, as the only separator, is a thousands separator in
// English notation and a decimal comma elsewhere ("1,234": 1234 or 1.234);
// a comma and a point together are one of each, in either order ("1,234.5",
// "1.234,5"). An integer part of zeros is no thousands group: "0,125" is
// 0.125 in either notation.
std::optional<std::string> ambiguous_paste(std::string_view text) {
  text = trimmed(text);
  const std::string_view sign = text.starts_with('-') ? "-" : "";
  const std::string_view body = text.substr(sign.size());
  if (body.empty() || body.size() > longest_input_line ||
      body.find_first_not_of("0123456789,.") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t comma = body.find(',');
  const std::size_t point = body.find('.');
  if (comma == std::string_view::npos ||
      body.find(',', comma + 1) != body.npos ||
      body.find('.', point + 1) != body.npos) {
    return std::nullopt;
  }
  // Each separator stands between digits.
  const auto between_digits = [&body](std::size_t at) {
    return at == std::string_view::npos ||
           (at > 0 && at + 1 < body.size() && body[at - 1] != ',' &&
            body[at - 1] != '.' && body[at + 1] != ',' && body[at + 1] != '.');
  };
  if (!between_digits(comma) || !between_digits(point)) return std::nullopt;
  if (point == std::string_view::npos) {
    const bool three_digits = body.size() - comma - 1 == 3;
    const bool zeros_before =
        body.substr(0, comma).find_first_not_of('0') == std::string_view::npos;
    if (!three_digits || zeros_before) return std::nullopt;
  }
  // The comma as the decimal point (points dropped as thousands
  // separators), then the comma as a thousands separator.
  std::string decimal_comma(sign);
  std::string thousands_comma(sign);
  for (const char c : body) {
    if (c == ',') {
      decimal_comma += '.';
    } else if (c != '.') {
      decimal_comma += c;
    }
    if (c != ',') thousands_comma += c;
  }
  return std::string(text) + " could be " + decimal_comma + " or " +
         thousands_comma + std::string(fixed_text::ambiguous_paste_text);
}

}  // namespace

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::input_line_has_room() {
  if (input_line.size() < longest_input_line) return true;
  services.beep();
  return false;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_digit(int digit) {
  const char character = static_cast<char>('0' + digit);
  // After an operator or a result the digit starts a new number, and is
  // always taken; appended, it must fit.
  if (clear_on_digit != 0 || result_shown) {
    input_line.assign(1, character);
  } else {
    if (!input_line_has_room()) return;
    // A digit that takes an edited result out of the range of numbers
    // ("1e+300" edited to "1e+3009") is refused like one that does not fit.
    if (!input_line.empty() && !whole_number_value(input_line + character)) {
      services.beep();
      return;
    }
    input_line.push_back(character);
  }
  operator_lock = 0;
  clear_on_digit = 0;
  result_shown = false;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_point() {
  // On an empty line, after an operator or after a result the point starts a
  // new number as "0.", so that ".8" is 0.8 and never 8.
  if (input_line.empty() || clear_on_digit != 0 || result_shown) {
    input_line = "0.";
  } else {
    // A second point, or a point in an exponent ("1e+06."), would not make
    // a number: the point is ignored.
    if (!whole_number_value(input_line + '.')) {
      operator_lock = 0;
      return;
    }
    if (!input_line_has_room()) return;
    input_line.push_back('.');
  }
  operator_lock = 0;
  clear_on_digit = 0;
  result_shown = false;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_back() {
  if (input_line.empty()) {
    // On an empty line BACK belongs to the guided calculation.
    guided_step_back();
    return;
  }
  // The line holds a number or nothing. A value that is not a number
  // ("inf", "-inf", "nan", shown by ENTER, an operator or a logarithm) has
  // nothing to edit, so BACK empties the line; otherwise BACK removes a
  // character, and with it a sign or exponent mark left dangling ("1e+" is
  // "1", "-" is nothing).
  if (!whole_number_value(input_line)) {
    input_line.clear();
  } else {
    input_line.pop_back();
    while (!input_line.empty() && !whole_number_value(input_line)) {
      input_line.pop_back();
    }
  }
  // BACK on a shown result makes it editable: the next digit appends.
  if (result_shown) {
    result_shown = false;
    clear_on_digit = 0;
  }
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::reset_calculator() {
  abandon_calculation();
  pending_operator = operation::none;
  accumulator = 0.0;
  holds_operand = false;
  result_shown = false;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_paste(std::string_view text) {
  if (const auto message = ambiguous_paste(text)) {
    services.show_message(*message);
    return;
  }
  const std::optional<std::string> number = pasted_number(text);
  if (!number) {
    const bool blank = trimmed(text).empty();
    services.show_message(
        blank
            ? std::string(fixed_text::nothing_to_paste_text)
            : quoted_text(text) + std::string(fixed_text::paste_refused_text));
    return;
  }
  // The pasted number replaces the line as a new number, as if typed.
  input_line = *number;
  operator_lock = 0;
  clear_on_digit = 0;
  result_shown = false;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/input_entry.h"

#include <cassert>

#include "keypad/keypad_texts.h"
#include "model/number_characters.h"
#include "model/number_format.h"
#include "model/text_routines.h"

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

void INPUT_ENTRY::check() const {
  assert(broken_invariant().empty());
}

std::string INPUT_ENTRY::broken_invariant() const {
  for (const char c : line_) {
    if (c <= ' ' || c > '~') {
      return "the input line holds " + quoted_text(line_) +
             ", which is no number";
    }
  }
  // A number being typed or edited is a number as a whole at every key.
  if (!line_.empty() && !result_shown_ && !clear_on_digit_ &&
      !whole_number_value(line_)) {
    return "the number being edited, " + quoted_text(line_) +
           ", is not a number";
  }
  return {};
}

TYPED INPUT_ENTRY::type_digit(int digit) {
  const char character = static_cast<char>('0' + digit);
  // After an operator or a result the digit starts a new number, and is
  // always taken; appended, it must fit.
  if (clear_on_digit_ || result_shown_) {
    line_.assign(1, character);
  } else {
    if (!has_room()) return TYPED::refused;
    // A digit that takes an edited result out of the range of numbers
    // ("1e+300" edited to "1e+3009") is refused like one that does not fit.
    if (!line_.empty() && !whole_number_value(line_ + character)) {
      return TYPED::refused;
    }
    line_.push_back(character);
  }
  typed_in();
  return TYPED::taken;
}

TYPED INPUT_ENTRY::type_point() {
  // On an empty line, after an operator or after a result the point starts a
  // new number as "0.", so that ".8" is 0.8 and never 8.
  if (line_.empty() || clear_on_digit_ || result_shown_) {
    line_ = "0.";
  } else {
    // A second point, or a point in an exponent ("1e+06."), would not make
    // a number: the point is ignored.
    if (!whole_number_value(line_ + '.')) {
      operator_lock_ = false;
      return TYPED::ignored;
    }
    if (!has_room()) return TYPED::refused;
    line_.push_back('.');
  }
  typed_in();
  return TYPED::taken;
}

void INPUT_ENTRY::back() {
  // The line holds a number or nothing. A value that is not a number
  // ("inf", "-inf", "nan", shown by ENTER, an operator or a logarithm) has
  // nothing to edit, so BACK empties the line; otherwise BACK removes a
  // character, and with it a sign or exponent mark left dangling ("1e+" is
  // "1", "-" is nothing).
  if (!whole_number_value(line_)) {
    line_.clear();
  } else {
    line_.pop_back();
    while (!line_.empty() && !whole_number_value(line_)) line_.pop_back();
  }
  // BACK on a shown result makes it editable: the next digit appends.
  if (result_shown_) {
    result_shown_ = false;
    clear_on_digit_ = false;
  }
  check();
}

std::optional<std::string> INPUT_ENTRY::paste(std::string_view text) {
  // Longer than any number the line takes: refused whole, and unread. The
  // message depends on the text's first bytes only (quoted_text cuts it), so
  // that a front end may hand over just the first longest_paste + 1 bytes.
  if (text.size() > longest_paste ||
      trimmed(number_text_in_ascii(text)).size() > longest_input_line) {
    return quoted_text(text) + std::string(fixed_text::paste_too_long_text);
  }
  const std::string ascii = number_text_in_ascii(text);
  if (auto message = ambiguous_paste(ascii)) return message;
  const std::optional<std::string> number = pasted_number(ascii);
  if (!number) {
    const bool blank = trimmed(text).empty();
    return blank ? std::string(fixed_text::nothing_to_paste_text)
                 : quoted_text(text) +
                       std::string(fixed_text::paste_refused_text);
  }
  // The pasted number replaces the line as a new number, as if typed.
  line_ = *number;
  typed_in();
  return std::nullopt;
}

void INPUT_ENTRY::typed_in() {
  operator_lock_ = false;
  clear_on_digit_ = false;
  result_shown_ = false;
  check();
}

void INPUT_ENTRY::operator_taken() {
  operator_lock_ = true;
  clear_on_digit_ = true;
  result_shown_ = false;
  check();
}

void INPUT_ENTRY::chain_ended() {
  // The result, or the number just confirmed, is shown: typing next starts a
  // new number.
  result_shown_ = true;
  clear_on_digit_ = false;
  check();
}

void INPUT_ENTRY::show_value(std::string text) {
  line_ = std::move(text);
}

void INPUT_ENTRY::show_result(std::string text) {
  line_ = std::move(text);
  result_shown_ = true;
  check();
}

void INPUT_ENTRY::show_logarithm(std::string text) {
  show_result(std::move(text));
  clear_on_digit_ = true;
}

void INPUT_ENTRY::abandon() {
  clear_on_digit_ = false;
  operator_lock_ = false;
  line_.clear();
  check();
}

void INPUT_ENTRY::reset() {
  abandon();
  result_shown_ = false;
}

void INPUT_ENTRY::place(std::string text) {
  line_ = std::move(text);
}

void INPUT_ENTRY::restore(const SAVED& state) {
  line_ = state.line;
  clear_on_digit_ = state.clear_on_digit;
  operator_lock_ = state.operator_lock;
  result_shown_ = state.result_shown;
  check();
}

void INPUT_ENTRY::edit(std::string text) {
  line_ = std::move(text);
  typed_in();
}

void INPUT_ENTRY::propose(std::string text) {
  line_ = std::move(text);
  typed_in();
  clear_on_digit_ = true;
}

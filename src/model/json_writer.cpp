// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/json_writer.h"

#include <cmath>

#include "model/number_format.h"
#include "model/text_routines.h"

std::string json_string(std::string_view text) {
  constexpr std::string_view hex = "0123456789abcdef";
  std::string result = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    if (length == 0) {
      result += "\\ufffd";
      ++i;
      continue;
    }
    const std::string_view character = text.substr(i, length);
    i += length;
    if (character == "\"") {
      result += "\\\"";
    } else if (character == "\\") {
      result += "\\\\";
    } else if (character == "\n") {
      result += "\\n";
    } else if (character == "\r") {
      result += "\\r";
    } else if (character == "\t") {
      result += "\\t";
    } else if (is_bidirectional_control(character)) {
      // Valid JSON either way; escaped, it cannot reverse a terminal's line.
      result += bidirectional_control_escape(character);
    } else if (is_control_character(character)) {
      // A C1 character is the second byte of its two-byte sequence.
      const auto code = static_cast<unsigned char>(character.back());
      result += "\\u00";
      result += hex[code >> 4];
      result += hex[code & 0xF];
    } else {
      result += character;
    }
  }
  result += '"';
  return result;
}

std::string percent_encoded(std::string_view address) {
  // What an address may hold as it is, "%" included: an address already
  // encoded stays the same.
  return percent_encode(
      address,
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
      "-._~:/?#[]@!$&'()*+,;=%");
}

void JSON_WRITER::new_line() {
  text_ += '\n';
  text_.append(2 * open_.size(), ' ');
}

void JSON_WRITER::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (open_.empty()) return;
  OPEN_CONTAINER& container = open_.back();
  if (container.has_items) text_ += ',';
  if (container.layout == JSON_LAYOUT::one_line) {
    if (container.has_items) text_ += ' ';
  } else {
    new_line();
  }
  container.has_items = true;
}

void JSON_WRITER::begin(char bracket, JSON_LAYOUT layout) {
  before_value();
  text_ += bracket;
  // A container inside a one-line container stays on that line.
  if (!open_.empty() && open_.back().layout == JSON_LAYOUT::one_line) {
    layout = JSON_LAYOUT::one_line;
  }
  open_.push_back({layout, false});
}

void JSON_WRITER::end(char bracket) {
  const OPEN_CONTAINER container = open_.back();
  open_.pop_back();
  if (container.has_items && container.layout == JSON_LAYOUT::one_item_a_line) {
    new_line();
  }
  text_ += bracket;
}

JSON_WRITER& JSON_WRITER::begin_object(JSON_LAYOUT layout) {
  begin('{', layout);
  return *this;
}

JSON_WRITER& JSON_WRITER::end_object() {
  end('}');
  return *this;
}

JSON_WRITER& JSON_WRITER::begin_array(JSON_LAYOUT layout) {
  begin('[', layout);
  return *this;
}

JSON_WRITER& JSON_WRITER::end_array() {
  end(']');
  return *this;
}

JSON_WRITER& JSON_WRITER::key(std::string_view name) {
  before_value();
  text_ += json_string(name);
  text_ += ": ";
  after_key_ = true;
  return *this;
}

JSON_WRITER& JSON_WRITER::string(std::string_view text) {
  before_value();
  text_ += json_string(text);
  return *this;
}

JSON_WRITER& JSON_WRITER::integer(long long value) {
  before_value();
  text_ += std::to_string(value);
  return *this;
}

JSON_WRITER& JSON_WRITER::number(double value) {
  if (std::isnan(value)) return string("nan");
  if (std::isinf(value)) return string(value > 0 ? "inf" : "-inf");
  before_value();
  text_ += shortest_round_trip(value);
  return *this;
}

JSON_WRITER& JSON_WRITER::boolean(bool value) {
  before_value();
  text_ += value ? "true" : "false";
  return *this;
}

JSON_WRITER& JSON_WRITER::null() {
  before_value();
  text_ += "null";
  return *this;
}

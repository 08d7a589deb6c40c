// SPDX-License-Identifier: GPL-3.0-or-later
// A small writer of JSON text, enough for the state of the main window, the
// result of a calculation and a result handed back as a FHIR Observation. It
// indents nested containers, one item a line, unless a container is opened on
// one line. It checks no structure: the caller opens and closes what it writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class JSON_LAYOUT { one_item_a_line, one_line };

class JSON_WRITER {
 public:
  JSON_WRITER& begin_object(JSON_LAYOUT layout = JSON_LAYOUT::one_item_a_line);
  JSON_WRITER& end_object();
  JSON_WRITER& begin_array(JSON_LAYOUT layout = JSON_LAYOUT::one_item_a_line);
  JSON_WRITER& end_array();
  // The name of the next member of an object.
  JSON_WRITER& key(std::string_view name);

  JSON_WRITER& string(std::string_view text);
  JSON_WRITER& integer(long long value);
  // JSON has no infinities or not-a-number values: they are written as the
  // strings "inf", "-inf" and "nan". Finite values are written in the
  // shortest form that reads back as the same double.
  JSON_WRITER& number(double value);
  JSON_WRITER& boolean(bool value);
  JSON_WRITER& null();

  // The finished text, with a line break at its end.
  std::string text() const { return text_ + "\n"; }

 private:
  void begin(char bracket, JSON_LAYOUT layout);
  void end(char bracket);
  void before_value();
  void new_line();

  struct OPEN_CONTAINER {
    JSON_LAYOUT layout;
    bool has_items;
  };
  std::string text_;
  std::vector<OPEN_CONTAINER> open_;
  bool after_key_ = false;
};

// The text as a JSON string literal, quotes included. The literal is always
// valid UTF-8 and safe on a terminal: control characters (C0, DEL, C1) are
// escaped, and each byte of invalid UTF-8 becomes U+FFFD.
std::string json_string(std::string_view text);

// An address with every byte that an address may not hold as it stands
// (blanks, control characters, bytes beyond ASCII) percent-encoded.
std::string percent_encoded(std::string_view address);

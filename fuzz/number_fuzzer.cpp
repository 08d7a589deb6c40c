// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number routines. The bytes are read as text by
// parse_number and parse_number_prefix, which must use no character past the
// text, agree with each other and with the C library's strtod in the C
// locale. The first eight bytes are also read as a double, which format_number
// must print as printf "%g" does and which must survive a round trip through
// parse_number. The bytes are also read as typed or pasted characters of
// any script (number_text_in_ascii, a paste into the input line), which must
// keep every byte that stands for nothing and leave a number or nothing in
// the line.
#include <locale.h>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "input/keyboard_map.h"
#include "keypad/input_entry.h"
#include "model/number_characters.h"
#include "model/number_format.h"
#include "model/text_routines.h"

namespace {

void require(bool holds, const char* rule, std::string_view detail) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s (%.*s)\n", rule,
               static_cast<int>(detail.size()), detail.data());
  __builtin_trap();
}

bool same_value(double left, double right) {
  if (std::isnan(left) || std::isnan(right)) {
    return std::isnan(left) && std::isnan(right) &&
           std::signbit(left) == std::signbit(right);
  }
  return std::bit_cast<std::uint64_t>(left) ==
         std::bit_cast<std::uint64_t>(right);
}

const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);

void check_parsing(std::string_view text) {
  const PARSED_NUMBER parsed = parse_number_prefix(text);
  require(parsed.length <= text.size(), "prefix longer than the text", text);
  require(parsed.found || (parsed.value == 0.0 && parsed.length == 0),
          "no number found, yet a value or a length", text);
  require(same_value(parse_number(text), parsed.value),
          "parse_number and parse_number_prefix disagree", text);
  if (parsed.found) {
    // The rest of the text is ignored: the number alone reads the same.
    const PARSED_NUMBER alone =
        parse_number_prefix(text.substr(0, parsed.length));
    require(alone.found && alone.length == parsed.length &&
                same_value(alone.value, parsed.value),
            "the number read alone differs", text);
  }
  // The C library also reads hexadecimal numbers; the calculator's texts
  // are decimal, and so is parse_number.
  if (text.find_first_of("xX") != std::string_view::npos) return;
  const std::string terminated(text);
  char* end = nullptr;
  const double expected = strtod_l(terminated.c_str(), &end, c_locale);
  const auto expected_length =
      static_cast<std::size_t>(end - terminated.c_str());
  require(same_value(parsed.value, expected), "value differs from strtod",
          text);
  require(parsed.length == expected_length || !parsed.found,
          "length differs from strtod", text);
  require(parsed.found == (expected_length != 0),
          "strtod and parse_number disagree on whether a number starts", text);
}

void check_formatting(double value) {
  const std::string text = format_number(value);
  char printed[64];
  std::snprintf(printed, sizeof printed, "%g", value);
  require(text == printed, "format_number differs from printf %g", text);
  if (std::isfinite(value)) {
    const std::string again = format_number(parse_number(text));
    require(again == text, "format_number does not survive a round trip", text);
  }
  // The arithmetic display shows a whole value exactly while it is below
  // 1e15, whatever its size beyond the 32-bit range.
  const std::string shown = display_text(value);
  if (std::isfinite(value) && std::ceil(value) == std::floor(value) &&
      std::fabs(value) < 1e15) {
    require(parse_number(shown) == value, "a whole value is not shown exactly",
            shown);
  }
}

void check_number_characters(std::string_view text) {
  const std::string ascii = number_text_in_ascii(text);
  require(ascii.size() <= text.size(), "the text in ASCII is longer", text);
  require(number_text_in_ascii(ascii) == ascii,
          "the text in ASCII reads differently again", text);
  // One character: it types what it stands for in ASCII, or what the
  // action table gives its own text ("\u00f7"), or nothing.
  if (utf8_sequence_length(text) == text.size() && !text.empty()) {
    const ACTION_ROW* typed = find_action_by_typed_character(text);
    const ACTION_ROW* expected = ascii.size() == 1 ? find_action_by_text(ascii)
                                                   : find_action_by_text(text);
    require(typed == expected,
            "a character types other than what it stands for", text);
  }
  INPUT_ENTRY entry;
  const std::optional<std::string> refusal = entry.paste(text);
  require(entry.broken_invariant().empty(), "a paste broke the input line",
          entry.broken_invariant());
  if (refusal) {
    require(entry.text().empty(), "a refused paste changed the line", text);
    require(is_printable_text(*refusal) || refusal->find('\n') != refusal->npos,
            "a paste's refusal holds a control character", *refusal);
  } else {
    require(whole_number_value(entry.text()).has_value(),
            "a paste left no number", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // A heap copy of exactly the input's size, so that the address sanitizer
  // sees any read past the end of the text.
  const std::unique_ptr<char[]> buffer(new char[size]);
  if (size > 0) std::memcpy(buffer.get(), data, size);
  const std::string_view text(buffer.get(), size);
  check_parsing(text);
  check_formatting(parse_number(text));
  check_number_characters(text);
  if (size >= sizeof(double)) {
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    check_formatting(value);
  }
  return 0;
}

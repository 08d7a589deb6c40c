// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_characters.h"

#include <algorithm>
#include <array>

#include "model/text_routines.h"

namespace {

// Unicode 14.0's decimal digits, by their zeros. A digit added to Unicode
// later is not in the table: it is refused aloud like any character that is
// no part of a number, never dropped.
constexpr std::array<char32_t, 66> digit_zeros = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,
    0x0B66,  0x0BE6,  0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,
    0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,
    0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,
    0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
    0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0,
    0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0,
    0x1E950, 0x1FBF0,
};

static_assert(std::is_sorted(digit_zeros.begin(), digit_zeros.end()));
// The runs do not overlap.
static_assert([] {
  for (std::size_t i = 1; i < digit_zeros.size(); ++i) {
    if (digit_zeros[i] < digit_zeros[i - 1] + 10) return false;
  }
  return true;
}());

struct SIGN {
  char32_t code_point;
  char reading;
};

// The characters other than digits that stand for one character of a
// number, and only for it.
constexpr std::array<SIGN, 8> signs = {{
    {0x066B, '.'},  // ARABIC DECIMAL SEPARATOR
    {0xFE52, '.'},  // SMALL FULL STOP
    {0xFF0E, '.'},  // FULLWIDTH FULL STOP
    {0xFE50, ','},  // SMALL COMMA
    {0xFF0C, ','},  // FULLWIDTH COMMA
    {0x2212, '-'},  // MINUS SIGN
    {0xFE63, '-'},  // SMALL HYPHEN-MINUS
    {0xFF0D, '-'},  // FULLWIDTH HYPHEN-MINUS
}};

}  // namespace

std::span<const char32_t> decimal_digit_zeros() {
  return digit_zeros;
}

std::optional<char32_t> code_point_of(std::string_view character) {
  const std::size_t length = utf8_sequence_length(character);
  if (length == 0 || length != character.size()) return std::nullopt;
  const auto byte = [&character](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(character[i]));
  };
  constexpr std::array<char32_t, 5> lead_mask = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = byte(0) & lead_mask[length];
  for (std::size_t i = 1; i < length; ++i)
    code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

std::optional<char> number_character(std::string_view character) {
  const std::optional<char32_t> code = code_point_of(character);
  if (!code) return std::nullopt;
  if (*code < 0x80) return static_cast<char>(*code);
  // The last run that starts at or before the code point.
  const auto* after =
      std::upper_bound(digit_zeros.begin(), digit_zeros.end(), *code);
  if (after != digit_zeros.begin() && *code - *(after - 1) < 10) {
    return static_cast<char>('0' + (*code - *(after - 1)));
  }
  for (const SIGN& sign : signs) {
    if (sign.code_point == *code) return sign.reading;
  }
  return std::nullopt;
}

std::string number_text_in_ascii(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length =
        std::max<std::size_t>(1, utf8_sequence_length(text.substr(i)));
    const std::string_view character = text.substr(i, length);
    const std::optional<char> reading = number_character(character);
    if (reading) {
      result += *reading;
    } else {
      result += character;
    }
    i += length;
  }
  return result;
}

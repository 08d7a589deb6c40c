// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_routines.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

// Where the standard library has no floating-point to_chars and from_chars
// (__cpp_lib_to_chars undefined: the WebAssembly build's library), the C
// library's printf and strtod stand in. That library has no locales, so they
// always write and read the C locale's decimal point.

std::string format_number(double value) {
  char buffer[64];
#if defined(__cpp_lib_to_chars)
  // std::to_chars with the general format and precision 6 is printf "%g" in
  // the C locale, whatever locale the process runs under.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
#else
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
#endif
}

#if !defined(__cpp_lib_to_chars)

namespace {

// The shortest digits that read back as the value, by printf "%.*e" with
// one significant digit more each time; the decimal exponent goes to
// exponent. A double never needs more than 17 significant digits.
std::string shortest_digits(double value, int& exponent) {
  char buffer[40];
  for (int precision = 0;; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (precision == 16 || std::strtod(buffer, nullptr) == value) break;
  }
  // buffer is "d.ddde+XX" or "de+XX", after a "-" for a negative value.
  const std::string text(buffer[0] == '-' ? buffer + 1 : buffer);
  const std::size_t e = text.find('e');
  exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // The point.
  return digits;
}

}  // namespace

#endif

std::string shortest_round_trip(double value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  // As to_chars writes it: the fixed form or the exponent form, whichever is
  // shorter, the fixed form when both are as long.
  if (!std::isfinite(value)) return format_number(value);
  int exponent = 0;
  const std::string digits = shortest_digits(value, exponent);
  const std::string sign = std::signbit(value) ? "-" : "";
  const auto count = static_cast<int>(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific.append(".").append(digits, 1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  scientific += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) scientific += '0';
  scientific += std::to_string(magnitude);

  std::string fixed;
  if (exponent < 0) {
    fixed.assign("0.");
    fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
    fixed.append(digits);
  } else if (exponent + 1 >= count) {
    // A whole number shows its exact value, not the shortest digits padded
    // with zeros ("40742801860787560448").
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
    fixed = whole;
  } else {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    fixed.assign(digits, 0, whole).append(".").append(digits, whole);
  }
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
#endif
}

std::string format_integer(int value) {
  return std::to_string(value);
}

namespace {

bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

#if defined(__cpp_lib_to_chars)

// A number beyond the range of a double: strtod gives plus or minus infinity
// for an overflow and zero (or the nearest denormal) for an underflow, where
// from_chars only reports the range error. The text has already been found to
// be a decimal number, so the C locale's strtod reads the same characters.
double out_of_range_value(std::string_view number) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string copy(number);
  return strtod_l(copy.c_str(), nullptr, c_locale);
}

// The decimal number at first, as from_chars reads it.
std::pair<double, const char*> read_decimal(const char* first,
                                            const char* last) {
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::invalid_argument) return {0.0, nullptr};
  if (error == std::errc::result_out_of_range) {
    value = out_of_range_value(std::string_view(first, end));
  }
  return {value, end};
}

#else

// The decimal number at first, as from_chars reads it, by strtod: the same
// digits, but never a hexadecimal form ("0x10" is the number 0 followed by
// text), never leading blanks and never a "+", which the caller has dealt
// with.
std::pair<double, const char*> read_decimal(const char* first,
                                            const char* last) {
  const char* digits = first;
  if (digits < last && *digits == '-') ++digits;
  if (digits == last || *digits == '+' || is_c_space(*digits)) {
    return {0.0, nullptr};
  }
  std::string copy(first, last);
  const std::size_t hex = copy.find_first_of("xX");
  if (hex != std::string::npos &&
      hex == static_cast<std::size_t>(digits - first) + 1 &&
      copy[hex - 1] == '0') {
    copy.resize(hex);
  }
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end == copy.c_str()) return {0.0, nullptr};
  return {value, first + (end - copy.c_str())};
}

#endif

}  // namespace

PARSED_NUMBER parse_number_prefix(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_c_space(text[start])) ++start;
  std::size_t digits = start;
  // from_chars takes a leading "-" but not a "+"; strtod takes either, once.
  if (digits < text.size() && text[digits] == '+') {
    ++digits;
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) {
      return {};
    }
  }
  const auto [value, end] =
      read_decimal(text.data() + digits, text.data() + text.size());
  if (end == nullptr) return {};
  return {value, true, static_cast<std::size_t>(end - text.data())};
}

double parse_number(std::string_view text) {
  return parse_number_prefix(text).value;
}

std::optional<double> whole_number_value(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  bool digit = false;
  bool point = false;
  bool nonzero = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      digit = true;
      nonzero = nonzero || text[i] != '0';
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i == exponent) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const double value = parse_number(text);
  if (!std::isfinite(value) || (nonzero && value == 0.0)) return std::nullopt;
  return value;
}

bool shows_non_finite_value(std::string_view text) {
  const auto is_letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  for (std::size_t start = 0; start < text.size();) {
    if (!is_letter(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && is_letter(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    if (word == "inf" || word == "nan" || word == "infinity") return true;
    start = end;
  }
  return false;
}

std::string percent_encode(std::string_view text, std::string_view kept) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    if (kept.find(c) != std::string_view::npos) {
      result += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      result += '%';
      result += hex[byte >> 4];
      result += hex[byte & 0xF];
    }
  }
  return result;
}

std::string replace_all(std::string_view text, std::string_view old_text,
                        std::string_view new_text) {
  if (old_text.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t position = 0;
  while (true) {
    const std::size_t found = text.find(old_text, position);
    if (found == std::string_view::npos) break;
    result.append(text.substr(position, found - position));
    result.append(new_text);
    position = found + old_text.size();
  }
  result.append(text.substr(position));
  return result;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace {

// The characters of a text, each as its bytes; a byte that starts no valid
// sequence counts as one character.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length =
        std::max<std::size_t>(1, utf8_sequence_length(text.substr(i)));
    result.push_back(text.substr(i, length));
    i += length;
  }
  return result;
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  if (width == 0) return lines;
  std::string line;
  std::size_t line_width = 0;
  const auto end_line = [&] {
    if (line_width > 0) lines.push_back(line);
    line.clear();
    line_width = 0;
  };
  std::size_t position = 0;
  while (position < text.size()) {
    if (text[position] == ' ') {
      ++position;
      continue;
    }
    std::size_t word_end = text.find(' ', position);
    if (word_end == std::string_view::npos) word_end = text.size();
    const std::vector<std::string_view> word =
        characters(text.substr(position, word_end - position));
    position = word_end;
    if (line_width > 0 && line_width + 1 + word.size() > width) end_line();
    if (line_width > 0) {
      line += ' ';
      ++line_width;
    }
    for (std::string_view character : word) {
      if (line_width == width) end_line();
      line += character;
      ++line_width;
    }
  }
  end_line();
  return lines;
}

std::size_t utf8_sequence_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&text](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range of the second byte, which rules out overlong forms, surrogates
  // and code points beyond U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool is_control_character(std::string_view character) {
  if (character.size() == 1) {
    const auto byte = static_cast<unsigned char>(character[0]);
    return byte < 0x20 || byte == 0x7F;
  }
  return character.size() == 2 &&
         static_cast<unsigned char>(character[0]) == 0xC2 &&
         static_cast<unsigned char>(character[1]) <= 0x9F;
}

bool is_bidirectional_control(std::string_view character) {
  // U+200E, U+200F: E2 80 8E, E2 80 8F; U+202A to U+202E: E2 80 AA to
  // E2 80 AE; U+2066 to U+2069: E2 81 A6 to E2 81 A9.
  if (character.size() != 3 || static_cast<unsigned char>(character[0]) != 0xE2)
    return false;
  const auto second = static_cast<unsigned char>(character[1]);
  const auto third = static_cast<unsigned char>(character[2]);
  if (second == 0x80) {
    return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
  }
  return second == 0x81 && third >= 0xA6 && third <= 0xA9;
}

std::string bidirectional_control_escape(std::string_view character) {
  const auto second = static_cast<unsigned char>(character[1]);
  const auto third = static_cast<unsigned char>(character[2]);
  // Three bytes 1110xxxx 10yyyyyy 10zzzzzz make the code point
  // xxxxyyyyyyzzzzzz.
  const unsigned code = 0x2000u | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", code);
  return text;
}

std::string quoted_text(std::string_view text, std::size_t longest) {
  constexpr std::string_view hex = "0123456789abcdef";
  const auto hex_byte = [&hex](std::string& out, unsigned char byte) {
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
  };
  std::string result = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    if (i + std::max<std::size_t>(length, 1) > longest) {
      result += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    if (length == 0) {
      result += "\\x";
      hex_byte(result, byte);
      i += 1;
      continue;
    }
    const std::string_view character = text.substr(i, length);
    if (character == "\"" || character == "\\") {
      result += '\\';
      result += character;
    } else if (is_bidirectional_control(character)) {
      result += bidirectional_control_escape(character);
    } else if (is_control_character(character)) {
      if (length == 1) {
        result += "\\x";
        hex_byte(result, byte);
      } else {
        result += "\\u00";
        hex_byte(result, static_cast<unsigned char>(character[1]));
      }
    } else {
      result += character;
    }
    i += length;
  }
  result += '"';
  return result;
}

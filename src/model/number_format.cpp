// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_format.h"

#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <version>

// Where the standard library has no floating-point to_chars and from_chars
// (__cpp_lib_to_chars undefined: the WebAssembly build's library), the C
// library's printf and strtod stand in. That library has no locales, so they
// always write and read the C locale's decimal point. A build may ask for the
// stand-ins with QUELM_NO_FLOAT_CHARCONV, as the test of them does.
#if defined(__cpp_lib_to_chars) && !defined(QUELM_NO_FLOAT_CHARCONV)
#define QUELM_FLOAT_CHARCONV 1
#endif

std::string format_number(double value) {
  char buffer[64];
#if defined(QUELM_FLOAT_CHARCONV)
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

#if !defined(QUELM_FLOAT_CHARCONV)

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
  exponent = static_cast<int>(std::strtol(text.c_str() + e + 1, nullptr, 10));
  std::string digits = text.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // The point.
  return digits;
}

}  // namespace

#endif

std::string shortest_round_trip(double value) {
#if defined(QUELM_FLOAT_CHARCONV)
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
    const auto whole =
        static_cast<std::size_t>(exponent) + 1;  // exponent >= 0 here.
    fixed.assign(digits, 0, whole).append(".").append(digits, whole);
  }
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
#endif
}

std::string number_in_text(std::string_view before, double value,
                           std::string_view after) {
  if (!std::isfinite(value)) return {};
  std::string text(before);
  text += format_number(value);
  text += after;
  return text;
}

std::string format_integer(int value) {
  return std::to_string(value);
}

namespace {

bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

#if defined(QUELM_FLOAT_CHARCONV)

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

std::string format_decimals(double value, int decimals) {
  char buffer[400];
#if defined(QUELM_FLOAT_CHARCONV)
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, decimals);
  if (result.ec != std::errc{}) return format_number(value);
  return std::string(buffer, result.ptr);
#else
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
#endif
}

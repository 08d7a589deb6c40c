// SPDX-License-Identifier: GPL-3.0-or-later
// The number routines as the WebAssembly build compiles them, where the
// standard library has no floating-point to_chars and from_chars and printf
// and strtod stand in. The routines are compiled into this test a second
// time with QUELM_NO_FLOAT_CHARCONV, and checked against the library's own
// forms.
#include <gtest/gtest.h>

#include <charconv>

#include <cmath>
#include <limits>
#include <random>

#include "model/number_format.h"
#include "support/format_number_cases.h"

namespace {

std::string library_shortest(double value) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string library_general(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace

TEST(number_fallback, format_number_writes_the_cases_as_the_library_does) {
  for (const FORMAT_NUMBER_CASE& c : format_number_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_number(c.value), c.text);
  }
}

TEST(number_fallback, shortest_round_trip_writes_what_to_chars_writes) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {2.5, "2.5"},
      {2.0 / 3.0, "0.6666666666666666"},  // "%.17g" alone gives ...663.
      {0.1, "0.1"},
      {10000.0, "10000"},  // Fixed and exponent forms as long: fixed.
      {100000.0, "1e+05"},
      {0.0001, "1e-04"},
      {0.001, "0.001"},
      {1234567.0, "1234567"},
      // A whole number in the fixed form shows its exact value.
      {40742801860787560448.0, "40742801860787560448"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(library_shortest(c.value), c.text);
    EXPECT_EQ(shortest_round_trip(c.value), c.text);
  }
}

TEST(number_fallback, agrees_with_to_chars_over_many_magnitudes) {
  std::mt19937_64 random(14);
  std::uniform_real_distribution<double> exponent(-30.0, 30.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::pow(10.0, exponent(random));
    // Clinical values are mostly short decimals; raw doubles test the digits.
    for (const double v : {value, -value, std::round(value),
                           std::round(value * 100.0) / 100.0}) {
      ASSERT_EQ(shortest_round_trip(v), library_shortest(v)) << v;
      ASSERT_EQ(format_number(v), library_general(v)) << v;
    }
  }
}

TEST(number_fallback, parse_reads_like_from_chars) {
  const struct {
    const char* text;
    double value;
    bool found;
    std::size_t length;
  } cases[] = {
      {"", 0.0, false, 0},
      {"abc", 0.0, false, 0},
      {"  12.5x", 12.5, true, 6},
      {"+3", 3.0, true, 2},
      {"+-5", 0.0, false, 0},
      {"- 5", 0.0, false, 0},
      {".5", 0.5, true, 2},
      {"1e", 1.0, true, 1},
      {"0x10", 0.0, true, 1},  // Only decimal numbers are read.
      {"-0X1", 0.0, true, 2},
      {"1e+3009", std::numeric_limits<double>::infinity(), true, 7},
      {"-1e+3009", -std::numeric_limits<double>::infinity(), true, 8},
      {"1e-3009", 0.0, true, 7},
      {"infinity", std::numeric_limits<double>::infinity(), true, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PARSED_NUMBER parsed = parse_number_prefix(c.text);
    EXPECT_EQ(parsed.found, c.found);
    EXPECT_EQ(parsed.value, c.value);
    EXPECT_EQ(parsed.length, c.length);
  }
  EXPECT_TRUE(std::isnan(parse_number("nan")));
}

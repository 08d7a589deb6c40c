// SPDX-License-Identifier: GPL-3.0-or-later
// One list of numbers and the texts format_number writes for them, checked
// in both builds of the number routines: the library's (to_chars) and the
// WebAssembly build's stand-in (printf).
#pragma once

#include <array>
#include <limits>

struct FORMAT_NUMBER_CASE {
  double value;
  const char* text;
};

inline const std::array<FORMAT_NUMBER_CASE, 14> format_number_cases = {{
    {0.0, "0"},
    {-0.0, "-0"},
    {25.0, "25"},
    {2.0 / 3.0, "0.666667"},
    {1.0 / 0.453592, "2.20462"},
    {113.11788, "113.118"},
    {123456.0, "123456"},
    {1234567.0, "1.23457e+06"},
    {0.0001, "0.0001"},
    {0.00001, "1e-05"},
    {1e300 * 1e10, "inf"},
    {-1e300 * 1e10, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
}};

// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading numbers. They never depend on the process locale: the
// decimal point is always ".", because the window's toolkit switches the C
// library to the user's locale at start-up.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The double as printf "%g" prints it in the C locale: six significant
// digits, trailing zeros dropped, exponent form for very large and very small
// values; "inf", "-inf", "nan", "-nan" for the special values.
std::string format_number(double value);

// The double with a fixed number of decimals, rounded to nearest, trailing
// zeros kept, as printf "%.*f" prints it in the C locale: a quantity shown
// to the decimals a clinician reads ("2.40" mmol/L).
std::string format_decimals(double value, int decimals);

// A value inside a text for people (a caution, a note, a message): before,
// the value as format_number writes it, then after; nothing at all for a
// value that is not finite, which has no digits to show, so that the text
// around it says what it is in words ("far above the usual range") and
// never shows "inf" or "nan".
std::string number_in_text(std::string_view before, double value,
                           std::string_view after);

// The shortest text that reads back as the same double, as
// std::to_chars(first, last, value) writes it: the fixed form ("0.5", "1000")
// or the exponent form ("1e+05"), whichever is shorter, the fixed form when
// both are as long. "inf", "-inf", "nan", "-nan" for the special values.
std::string shortest_round_trip(double value);

// The 32-bit integer as printf "%d" prints it.
std::string format_integer(int value);

// The number at the start of the text, by the C library's strtod rule in the
// C locale: leading white space skipped, an optional sign, decimal digits
// with at most one point, an optional exponent, or inf/infinity/nan; the rest
// of the text is ignored. 0.0 when no number starts the text. A number too
// large for a double gives plus or minus infinity, one too small gives zero.
double parse_number(std::string_view text);

// Like parse_number, but reports whether a number starts the text and where
// it ends, so that a caller can insist on a whole text being a number.
struct PARSED_NUMBER {
  double value = 0.0;
  bool found = false;
  std::size_t length = 0;  // Characters used, leading white space included.
};
PARSED_NUMBER parse_number_prefix(std::string_view text);

// The value of a text that is a number as a whole, or nothing: an optional
// minus, decimal digits with at most one point and at least one digit, then
// optionally an exponent ("e" or "E", an optional sign, digits). The value
// must be finite, and a text with a digit other than 0 must not read as 0
// (an underflow). "", "-", ".", "-.", "2.72176e", "in5", "inf", "nan", " 5"
// and "1e999" are not numbers. This is what the input line may hold when it
// is read: anything else is refused, never read as its first digits.
std::optional<double> whole_number_value(std::string_view text);

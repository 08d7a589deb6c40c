// SPDX-License-Identifier: GPL-3.0-or-later
// Number and text routines shared by every part of the calculator. They never
// depend on the process locale: the decimal point is always ".", because the
// window's toolkit switches the C library to the user's locale at start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The double as printf "%g" prints it in the C locale: six significant
// digits, trailing zeros dropped, exponent form for very large and very small
// values; "inf", "-inf", "nan", "-nan" for the special values.
std::string format_number(double value);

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

// Whether a text (a report) shows a value that is not a finite number
// anywhere: a word "inf", "infinity" or "nan" as format_number writes them,
// with or without a sign. Words of letters are never values otherwise, and
// longer words ("Infant") are other words.
bool shows_non_finite_value(std::string_view text);

// The text with every byte that is not one of the kept characters written
// as "%XX" (upper-case hexadecimal).
std::string percent_encode(std::string_view text, std::string_view kept);

// A copy of text in which every non-overlapping occurrence of old_text,
// searched from the left, is replaced by new_text.
std::string replace_all(std::string_view text, std::string_view old_text,
                        std::string_view new_text);

// The text without the blanks (white space) at its start and end.
std::string_view trimmed(std::string_view text);

// The text broken into lines of at most width characters (UTF-8 characters,
// not bytes), at the blanks between words; the blanks at a break are dropped.
// A word longer than a line is cut into pieces of width characters. An empty
// text gives no lines.
std::vector<std::string> wrap_text(std::string_view text, std::size_t width);

// The length of the UTF-8 sequence that starts the text (1 to 4 bytes), or 0
// when the text is empty or does not start with a valid sequence (a stray or
// missing continuation byte, an overlong form, a surrogate, a code point
// beyond U+10FFFF).
std::size_t utf8_sequence_length(std::string_view text);

// Whether one UTF-8 character is a control character: C0 (U+0000 to
// U+001F), DEL (U+007F) or C1 (U+0080 to U+009F).
bool is_control_character(std::string_view character);

// Whether one UTF-8 character is a bidirectional control: the marks U+200E
// and U+200F, the embeddings and overrides U+202A to U+202E and the isolates
// U+2066 to U+2069. Quoted back, one of them would reverse the text around
// it ("\u202e5.07" shows as "70.5").
bool is_bidirectional_control(std::string_view character);
// "\u202e" for that character (a bidirectional control).
std::string bidirectional_control_escape(std::string_view character);

// A text from outside (a paste, a command-line argument) in double quotes for
// a message, so that it can neither act on a terminal nor break the message:
// quotes and backslashes escaped, C0 controls and DEL as \xNN, C1 controls as
// \u00NN, bidirectional controls as \uNNNN, each byte of invalid UTF-8 as
// \xNN. A text longer than longest
// bytes is cut before a character and ends with "...".
std::string quoted_text(std::string_view text, std::size_t longest = 60);

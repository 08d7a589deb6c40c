// SPDX-License-Identifier: GPL-3.0-or-later
// Text routines shared by every part of the calculator: replacing, trimming,
// wrapping, UTF-8 characters and quoting texts from outside. The number
// routines are in number_format.h beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The characters of a text, as wrap_text counts them: "µmol/L" is six.
std::size_t character_count(std::string_view text);

// The text with a no-break space (U+00A0) for each blank that would part a
// number from its unit or a comparison from its number ("1.73 m²",
// "125 mL/min", "≥ 30"), so that no view that wraps the text at blanks
// parts them.
std::string with_units_kept(std::string_view text);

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

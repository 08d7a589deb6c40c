// SPDX-License-Identifier: GPL-3.0-or-later
// What a character typed or pasted stands for in a number, whatever script
// or width it is written in: the one rule of the window, the page and
// quelm-calc. A digit of any script is the digit it stands for; a decimal
// separator is the point; a minus sign is "-". Any other character is no
// part of a number, and whoever reads it refuses it aloud.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The first code points of the runs of ten decimal digits (Unicode general
// category Nd, Unicode 14.0): each run holds the digits 0 to 9 in order.
std::span<const char32_t> decimal_digit_zeros();

// The code point of one UTF-8 character, or nothing for a text that is not
// exactly one valid UTF-8 character.
std::optional<char32_t> code_point_of(std::string_view character);

// The ASCII character that one UTF-8 character stands for in a number: "0"
// to "9" for a decimal digit of any script; "." for the Arabic decimal
// separator (U+066B) and the full-width and small full stops (U+FF0E,
// U+FE52); "," for the full-width and small commas (U+FF0C, U+FE50), which
// read as "," does; "-" for the minus sign (U+2212), the small and
// full-width hyphen-minus (U+FE63, U+FF0D); an ASCII character stands for
// itself. Nothing for any other character: a letter of another script, a
// thousands separator (U+066C), a dash, a superscript or an ideographic full
// stop (U+3002) has another reading, or none in a number.
std::optional<char> number_character(std::string_view character);

// The text with every character that stands for a character of a number
// (number_character) written as that ASCII character, and every other
// character kept as it is, so that "١٧٠" is "170" and "1٫5" is "1.5". Bytes
// that are no valid UTF-8 are kept as they are.
std::string number_text_in_ascii(std::string_view text);

// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the keypad's machines: the messages of the keyboard and
// paste rules. They never change while the program runs.
#pragma once

#include <string_view>

namespace fixed_text {
inline constexpr std::string_view finish_entry_first_text =
    "Finish this entry with ENTER (or BACK) before calculating.";
inline constexpr std::string_view nothing_to_paste_text =
    "There is no text to paste.";
inline constexpr std::string_view paste_refused_text =
    " was not pasted: paste a number only, such as 70.5, 70,5 or -3.";
// Why a typed character was refused, after the character in quotes.
inline constexpr std::string_view character_refused_text =
    " was not typed: it is no digit, decimal point or operator.";
inline constexpr std::string_view paste_too_long_text =
    " was not pasted: it is longer than any number the input line takes (64 "
    "characters).";
inline constexpr std::string_view ambiguous_paste_text =
    ": type it with the decimal point.";
}  // namespace fixed_text

// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the guided calculations: prompts, labels, separators and
// the messages of a refused entry. They never change while the program runs.
#pragma once

#include <array>
#include <string_view>

namespace fixed_text {
inline constexpr std::string_view input_values_text = "Input Values";
inline constexpr std::string_view hint_text =
    "(Input a value and push enter in order)";
inline constexpr std::string_view select_sex_text =
    "Select Sex By Entering 1 or 2.\r\n(1:Male 2.Female)";
inline constexpr std::string_view select_patient_type_text =
    "Select Patient's Type By Entering 1 or 2 or 3 or 4 or 5 \r\n (1:Adult Man "
    "2:Adult Woman 3:Infant 4:Premature Neonate 5:Full Term Neonate )";
inline constexpr std::string_view mode_prefix_text = "\r\nMODE : ";
inline constexpr std::string_view equals_text = " = ";
inline constexpr std::string_view enter_weight_text = "Enter Weight";
inline constexpr std::string_view select_weight_unit_text =
    "Select Weight Unit (1:pounds 2.kilograms)";
inline constexpr std::string_view select_weight_unit_long_text =
    "Select Weight Unit By Entering 1 or 2.\r\n(1:pounds 2.kilograms)";
inline constexpr std::string_view patient_type_prompt_text =
    "Select Patient's Type (1:Adult Man 2:Adult Woman 3:Infant 4:Premature "
    "Neonate 5:Full Term Neonate )";
inline constexpr std::string_view abl_title_text =
    "ALLOWABLE BLOOD LOSS (USING AVERAGE BLOOD VOLUME)";
inline constexpr std::string_view enter_initial_hct_text =
    "Enter Patient's Initial HCT";
inline constexpr std::string_view enter_lowest_hct_text =
    "Enter Patient's Allowable Lowest HCT";
inline constexpr std::array<std::string_view, 2> weight_unit_names = {
    "Kilograms", "Pounds"};
// What a guided entry says of an input line that is not a number, after the
// line's text in quotes, and of a value too close to 0 to be measured.
inline constexpr std::string_view not_a_number_text =
    " is not a number: type the value again.";
inline constexpr std::string_view too_close_to_zero_text =
    " is not possible: no measurement is this close to 0 without being 0.";
inline constexpr std::string_view negative_conversion_text =
    " cannot be converted: the value must not be negative.";
// After a prompt whose value the patient's record proposes, and after one
// whose record value cannot be proposed, before the reason.
inline constexpr std::string_view from_record_text = " - from the record: ";
inline constexpr std::string_view not_from_record_text =
    " - not from the record: ";
}  // namespace fixed_text

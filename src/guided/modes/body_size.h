// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of body size: the body mass index, the body surface area, the blood
// volume, the allowable blood loss and the Kaup index, in menu order.
#pragma once

#include "guided/modes/cautions.h"
#include "guided/modes/choices_and_popups.h"
#include "guided/modes/limits.h"
#include "guided/modes/prompts.h"

namespace modes {

// The allowable blood loss: its popup, and its prompts, which are fixed texts
// of the window.
inline constexpr std::string_view blood_loss_popup =
    "Allowable Blood Loss (ABL)";
inline constexpr auto blood_loss_prompts = std::to_array<PROMPT>({
    {.text = fixed_text::patient_type_prompt_text,
     .step_code = 30,
     .slot = &R::patient_type,
     .choices = patient_type_choices,
     .message = fixed_text::select_patient_type_text},
    // The unit follows the weight: the weight's limit for kilograms is
    // checked when the unit is chosen.
    {.text = fixed_text::enter_weight_text,
     .step_code = 31,
     .slot = &R::weight_entered,
     .quantity = "Weight",
     .hard = weight_lb_limit},
    {.text = fixed_text::select_weight_unit_text,
     .step_code = 24,
     .slot = &R::weight_unit,
     .choices = weight_unit_choices,
     .message = fixed_text::select_weight_unit_long_text,
     .check = &blood_loss_weight_unit},
    {.text = fixed_text::enter_initial_hct_text,
     .step_code = 32,
     .slot = &R::initial_hct,
     .quantity = "Initial haematocrit",
     .unit = "%",
     .hard = haematocrit_limit,
     .plausible = usual_haematocrit},
    {.text = fixed_text::enter_lowest_hct_text,
     .step_code = 33,
     .slot = &R::lowest_hct,
     .quantity = "Lowest haematocrit",
     .unit = "%",
     .hard = haematocrit_limit,
     .plausible = usual_haematocrit,
     .check = &lowest_haematocrit},
});

// The body mass index in feet, inches and pounds, or in inches and pounds.
inline constexpr PROMPT enter_height_feet = feet_prompt("Enter Height (feet)");
inline constexpr PROMPT enter_height_inches_part =
    inches_part_prompt("Enter Height (inches)");
inline constexpr PROMPT enter_weight_lbs =
    weight_lb_prompt("Enter Weight (lbs)");
inline constexpr PROMPT enter_height_inches{
    .text = "Enter Height (inches)",
    .step_code = 6,
    .slot = &R::height_in,
    .quantity = "Height",
    .unit = "inches",
    .hard = HARD_LIMIT{
        {0.0, false, 120.0, true}, {}, "was it entered in centimetres?"}};

// Nadler's formula, in both units, from the adult weights it was made for.
inline constexpr PROMPT enter_weight_kg_nadler = with_plausible(
    enter_weight_kg, {{35.0, true, no_end, false}, nadler_light, {}});
inline constexpr PROMPT enter_height_feet_nadler =
    feet_prompt("Enter Height (Feet)");
inline constexpr PROMPT enter_height_inches_nadler =
    inches_part_prompt("Enter Height (Inches)");
inline constexpr PROMPT enter_weight_pounds_nadler =
    with_plausible(weight_lb_prompt("Enter Weight (Pounds)"),
                   {{77.0, true, no_end, false}, nadler_light, {}});

inline constexpr PROMPT weight_pounds = weight_lb_prompt("Weight (pounds)");

constexpr auto body_size_rows() {
  return std::to_array<MODE_ROW>({
      // Allowable blood loss: its title and prompts are fixed texts of the
      // window.
      {.mode = 45,
       .menu_130_command = 32917,
       .menu_131_command = 32915,
       .popups = list_of<blood_loss_popup>,
       .item_text = "Allowable Blood Loss (Using Average Blood Volume)",
       .title = fixed_text::abl_title_text,
       .direct_selection = true,
       .prompts = blood_loss_prompts,
       .marked_lines = lines<1, 2>,
       .parameters = BLOOD_LOSS_PARAMETERS{},
       .type_weights = patient_type_weights,
       .slug = "abl",
       .method = blood_loss_method},

      // Body mass index: the menus show the universal metric mode first.
      {.mode = 1,
       .menu_130_command = 32823,
       .menu_131_command = 32791,
       .popups = list_of<bmi_popup>,
       .item_text = "BMI (UNIVERSAL) (CM , KG)",
       .prompts = list_of<enter_height_cm, enter_weight_kg>,
       .marked_lines = lines<1, 2>,
       .parameters =
           BMI_PARAMETERS{BMI_TABLE::universal, HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "bmi-cm-kg",
       .method = bmi_universal_method},
      {.mode = 0,
       .menu_130_command = 32824,
       .menu_131_command = 32788,
       .popups = list_of<bmi_popup>,
       .item_text = "BMI (JAPAN) (CM , KG)",
       .prompts = list_of<enter_height_cm, enter_weight_kg>,
       .marked_lines = lines<1, 2>,
       .parameters =
           BMI_PARAMETERS{BMI_TABLE::japanese, HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "bmi-japan-cm-kg",
       .method = bmi_japan_method},
      {.mode = 3,
       .menu_130_command = 32825,
       .menu_131_command = 32789,
       .popups = list_of<bmi_popup>,
       .item_text = "BMI (UNIVERSAL) (FEET , INCH , LBS)",
       .prompts = list_of<enter_height_feet, enter_height_inches_part,
                          enter_weight_lbs>,
       .marked_lines = lines<1, 2>,
       .parameters =
           BMI_PARAMETERS{BMI_TABLE::universal, HEIGHT_ENTRY::feet_and_inches},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .slug = "bmi-ft-in-lb",
       .method = bmi_universal_method},
      {.mode = 2,
       .menu_130_command = 32826,
       .menu_131_command = 32790,
       .popups = list_of<bmi_popup>,
       .item_text = "BMI (UNIVERSAL) (INCH , LBS)",
       .prompts = list_of<enter_height_inches, enter_weight_lbs>,
       .marked_lines = lines<1, 2>,
       .parameters = BMI_PARAMETERS{BMI_TABLE::universal, HEIGHT_ENTRY::inches},
       .body_size = BODY_SIZE::inches_pounds,
       .slug = "bmi-in-lb",
       .method = bmi_universal_method},

      // Body surface area: the report's title line is shortened.
      {.mode = 41,
       .menu_130_command = 32907,
       .menu_131_command = 32902,
       .popups = list_of<bsa_popup>,
       .item_text = "Height : Centimeters , Weight : Kilograms",
       .title = "Body Surface Area (BSA) Height : Centimeters , Weight : "
                "Kilograms ",
       .back_clears_operator = true,
       .prompts = list_of<height_cm, weight_kg>,
       .marked_lines = lines<1, 11, 12>,
       .shortened_title_line = "MODE : Body Surface Area (BSA)",
       .parameters = BSA_PARAMETERS{HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "bsa-cm-kg",
       .method = bsa_method},
      {.mode = 42,
       .menu_130_command = 32908,
       .menu_131_command = 32903,
       .popups = list_of<bsa_popup>,
       .item_text = "Height : Feet and Inches , Weight : Pounds",
       .title = "Body Surface Area (BSA) Height : Feet and Inches , Weight : "
                "Pounds ",
       .back_clears_operator = true,
       .prompts = list_of<height_feet, height_inches, weight_lbs>,
       .marked_lines = lines<1, 11, 12>,
       .shortened_title_line = "MODE : Body Surface Area (BSA)",
       .parameters = BSA_PARAMETERS{HEIGHT_ENTRY::feet_and_inches},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .slug = "bsa-ft-in-lb",
       .method = bsa_method},

      {.mode = 43,
       .menu_130_command = 32912,
       .menu_131_command = 32909,
       .popups = list_of<ebv_popup>,
       .item_text =
           "Nadler's Formula (Height : Centimeters , Weight : Kilograms)",
       .back_clears_operator = true,
       .prompts = list_of<select_sex, enter_height_cm, enter_weight_kg_nadler>,
       .marked_lines = lines<1, 2>,
       .parameters =
           BLOOD_VOLUME_PARAMETERS{convert_from_metric, &R::height_cm,
                                   "centimeters", &R::weight_kg, "kilograms"},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "ebv-cm-kg",
       .method = blood_volume_method},
      {.mode = 44,
       .menu_130_command = 32913,
       .menu_131_command = 32910,
       .popups = list_of<ebv_popup>,
       .item_text =
           "Nadler's Formula (Height : Feet and Inches , Weight : Pounds)",
       .back_clears_operator = true,
       .prompts =
           list_of<select_sex, enter_height_feet_nadler,
                   enter_height_inches_nadler, enter_weight_pounds_nadler>,
       .marked_lines = lines<1, 2>,
       .parameters =
           BLOOD_VOLUME_PARAMETERS{join_feet_and_inches, &R::height_in,
                                   "inches", &R::weight_lb, "pounds"},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .slug = "ebv-ft-in-lb",
       .method = blood_volume_method},

      {.mode = 27,
       .menu_130_command = 32855,
       .menu_131_command = 32860,
       .popups = list_of<kaup_popup>,
       .item_text = "Kaup Index (Age : months , Height : centimeters , "
                    "Weight : kilograms)",
       .prompts = list_of<age_months, height_cm, weight_kg>,
       .marked_lines = lines<1>,
       .parameters = KAUP_PARAMETERS{HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .growth = GROWTH_CHECK{AGE_UNIT::months, false},
       .slug = "kaup-cm-kg",
       .method = kaup_method},
      {.mode = 28,
       .menu_130_command = 32857,
       .menu_131_command = 32862,
       .popups = list_of<kaup_popup>,
       .item_text = "Kaup Index (Age : months , Height : feet and inches , "
                    "Weight : pounds)",
       .prompts =
           list_of<age_months, height_feet, height_inches, weight_pounds>,
       .marked_lines = lines<1, 2>,
       .parameters = KAUP_PARAMETERS{HEIGHT_ENTRY::feet_and_inches},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .growth = GROWTH_CHECK{AGE_UNIT::months, false},
       .slug = "kaup-ft-in-lb",
       .method = kaup_method},
  });
}

}  // namespace modes

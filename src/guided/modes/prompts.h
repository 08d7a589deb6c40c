// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts that rows of several calculations share: the ages of the
// older equations, the serum and urine creatinine, the height and weight in
// each unit and the functions that make such prompts, the molecular weight
// of the conversions and the prompts of drug dosing. Each holds its entry
// limits (limits.h). The kidney function and laboratory prompts build on
// these (kidney_prompts.h, laboratory_prompts.h).
#pragma once

#include <array>
#include <string_view>

#include "guided/entry_limits.h"
#include "guided/mode_table.h"
#include "guided/modes/choices_and_popups.h"
#include "guided/modes/limits.h"

namespace modes {

// An age in years, with the limits of its equation.
constexpr PROMPT age_years_prompt(HARD_LIMIT hard, PLAUSIBLE_RANGE plausible) {
  return {.text = "Age (Years)",
          .step_code = 0,
          .slot = &R::age,
          .quantity = "Age",
          .unit = "years",
          .hard = hard,
          .plausible = plausible};
}
// The ages of Cockcroft-Gault and MDRD. The age of Cockcroft-Gault may be 0;
// MDRD raises the age to a power, so its age must be above 0.
inline constexpr PROMPT age_years_cockcroft_gault = age_years_prompt(
    age_years_limit,
    adult_age("is below the adult population of the Cockcroft-Gault "
              "equation (18 years and over): for children use CKiD U25 or "
              "EKFC."));
inline constexpr PROMPT age_years_mdrd = age_years_prompt(
    HARD_LIMIT{{0.0, false, 130.0, true}, {}, "was it entered in months?"},
    adult_age("is below the adult population of the MDRD equation (18 years "
              "and over): for children use CKiD U25 or EKFC."));
// Serum creatinine, one rule in each unit for every prompt that asks it:
// for the calculations that take an age (years), the usual values of the
// age; a calculation without an age keeps the floor of every age.
inline constexpr PROMPT serum_mg_dl{
    .text = "Serum Creatinine (mg/dL)",
    .step_code = 8,
    .slot = &R::serum_creatinine_mg_dl,
    .quantity = "Serum creatinine",
    .unit = "mg/dL",
    .hard = serum_mg_dl_limit,
    .plausible =
        PLAUSIBLE_RANGE{{lowest_creatinine_mg_dl, true, 20.0, true},
                        "is far below the usual range at any age (0.1 mg/dL "
                        "and over): is the decimal point in its place?",
                        "is far above the usual range: was it entered in "
                        "µmol/L?"},
    .usual_for_age =
        AGE_USUAL_RANGE{.bands = creatinine_mg_dl_by_age,
                        .other_unit_factor = 1.0 / 88.4,
                        .other_unit_above = "was it entered in µmol/L?",
                        .highest_stands_for = in_kidney_failure}};
inline constexpr PROMPT serum_umol_l{
    .text = "Serum Creatinine (µmol/L)",
    .step_code = 9,
    .slot = &R::serum_creatinine_umol_l,
    .quantity = "Serum creatinine",
    .unit = "µmol/L",
    .hard = HARD_LIMIT{{0.0, false, 7072.0, true}},
    .plausible =
        PLAUSIBLE_RANGE{{lowest_creatinine_umol_l, true, no_end, false},
                        "is far below the usual range at any age (9 µmol/L "
                        "and over): was it entered in mg/dL?",
                        {}},
    .usual_for_age =
        AGE_USUAL_RANGE{.bands = creatinine_umol_l_by_age,
                        .other_unit_factor = 88.4,
                        .other_unit_below = "was it entered in mg/dL?",
                        .highest_stands_for = in_kidney_failure}};
// Drug dosing, the fractional excretions and the bedside equation take no
// age.
// Made afresh rather than by resetting the optional: clang 14 cannot copy,
// in a constant expression, an optional whose value reset() destroyed.
constexpr PROMPT without_age_limit(const PROMPT& prompt) {
  return {.text = prompt.text,
          .step_code = prompt.step_code,
          .slot = prompt.slot,
          .choices = prompt.choices,
          .message = prompt.message,
          .quantity = prompt.quantity,
          .unit = prompt.unit,
          .hard = prompt.hard,
          .plausible = prompt.plausible,
          .flow = prompt.flow,
          .check = prompt.check};
}
inline constexpr PROMPT serum_mg_dl_without_age =
    without_age_limit(serum_mg_dl);
inline constexpr PROMPT serum_umol_l_without_age =
    without_age_limit(serum_umol_l);
// The urine creatinine in mg/dL of a timed collection or a spot sample:
// below 15 mg/dL (1.3 mmol/L) a value in mmol/L or the serum value is
// likelier than so dilute a urine.
inline constexpr PROMPT urine_creatinine_mg_dl{
    .text = "Urine Creatinine (mg/dL)",
    .step_code = 10,
    .slot = &R::urine_creatinine_mg_dl,
    .quantity = "Urine creatinine",
    .unit = "mg/dL",
    .hard = HARD_LIMIT{{0.0, false, 1000.0, true}},
    .plausible = PLAUSIBLE_RANGE{{15.0, true, no_end, false},
                                 "is far below the usual range (15 mg/dL and "
                                 "over): was it entered in mmol/L, or is it "
                                 "the serum value?",
                                 {}}};
// The height and weight prompts, by their text.
constexpr PROMPT height_cm_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 2,
          .slot = &R::height_cm,
          .quantity = "Height",
          .unit = "cm",
          .hard = height_cm_limit};
}
constexpr PROMPT weight_kg_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 3,
          .slot = &R::weight_kg,
          .quantity = "Weight",
          .unit = "kg",
          .hard = weight_kg_limit};
}
constexpr PROMPT feet_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 5,
          .slot = &R::height_ft,
          .quantity = "Height",
          .unit = "feet",
          .hard = feet_limit};
}
// The inches part of a height in feet and inches.
constexpr PROMPT inches_part_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 6,
          .slot = &R::height_in,
          .quantity = "Height",
          .unit = "inches",
          .hard = feet_inches_limit,
          .check = &inches_after_feet};
}
constexpr PROMPT weight_lb_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 7,
          .slot = &R::weight_lb,
          .quantity = "Weight",
          .unit = "pounds",
          .hard = weight_lb_limit};
}
constexpr PROMPT with_plausible(PROMPT prompt, PLAUSIBLE_RANGE plausible) {
  prompt.plausible = plausible;
  return prompt;
}
inline constexpr PROMPT height_cm = height_cm_prompt("Height (centimeters)");
inline constexpr PROMPT weight_kg = weight_kg_prompt("Weight (kilograms)");
inline constexpr PROMPT height_feet = feet_prompt("Height (feet)");
inline constexpr PROMPT height_inches = inches_part_prompt("Height (inches)");
// The molecular weight of the universal conversions.
inline constexpr PROMPT molecular_weight_prompt{
    .text = "Molecular Weight (g/mol)",
    .step_code = 21,
    .slot = &R::molecular_weight,
    .quantity = "Molecular weight",
    .unit = "g/mol",
    .hard = HARD_LIMIT{{1.0, true, most_molecular_weight, true}}};
// The urine output of the dosing modes in a time base of so many minutes:
// at most most_urine_flow a minute, usually within usual_urine_flow.
constexpr PROMPT urine_output(std::string_view text, int step_code,
                              RECORD_SLOT slot, std::string_view unit,
                              double minutes) {
  return {.text = text,
          .step_code = step_code,
          .slot = slot,
          .quantity = "Urine output",
          .unit = unit,
          .hard = HARD_LIMIT{{0.0, true, most_urine_flow * minutes, true}},
          .flow = FLOW_RANGE{usual_urine_flow, minutes}};
}
// The eight prompts of drug dosing, with the urine output of its time base.
constexpr std::array<PROMPT, 8> drug_dosing_prompts(
    const PROMPT& urine_output_prompt) {
  return {
      {height_cm,
       weight_kg,
       serum_mg_dl_without_age,
       urine_creatinine_mg_dl,
       urine_output_prompt,
       {.text = "Urinary excretion rate of free drug (%)",
        .step_code = 17,
        .slot = &R::free_drug_excretion_percent,
        .quantity = "Fraction excreted unchanged",
        .unit = "%",
        .hard = HARD_LIMIT{{0.0, true, 100.0, true}},
        .plausible = PLAUSIBLE_RANGE{{1.0, true, 100.0, true},
                                     "is between 0 and 1 %: was a fraction "
                                     "entered for a percentage? (79 % is "
                                     "entered as 79)",
                                     {},
                                     true}},
       {.text = "Drug dosage for normal kidney patients",
        .step_code = 15,
        .slot = &R::normal_dose,
        .quantity = "Normal dose",
        .hard = HARD_LIMIT{{0.0, false, most_dose, true}}},
       {.text = "Dosing interval for normal kidney patients",
        .step_code = 16,
        .slot = &R::normal_interval,
        .quantity = "Normal dosing interval",
        .hard = HARD_LIMIT{{0.0, false, most_interval_hours, true}},
        .plausible = PLAUSIBLE_RANGE{{0.0, false, 168.0, true},
                                     {},
                                     "is above 168 (a week in hours): were "
                                     "the dose and the interval swapped?"}}}};
}
// The prompts shared by the body measurement modes.
inline constexpr PROMPT enter_height_cm =
    height_cm_prompt("Enter Height (centimeters)");
inline constexpr PROMPT enter_weight_kg =
    weight_kg_prompt("Enter Weight (kilograms)");
inline constexpr PROMPT weight_lbs = weight_lb_prompt("Weight (lbs)");
// The Kaup index is used from about 3 months to 5 years.
inline constexpr PROMPT age_months{
    .text = "Age (months)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "months",
    .hard = HARD_LIMIT{{0.0, true, 1560.0, true}},
    .plausible = PLAUSIBLE_RANGE{
        {3.0, true, 60.0, true},
        "is below the ages the Kaup index is used for (about 3 to 60 months).",
        "is above the ages the Kaup index is used for (about 3 to 60 "
        "months)."}};
// Holliday and Segar drew their scheme for children up to about 70 kg.
inline constexpr PROMPT weight_kg_holliday_segar = with_plausible(
    weight_kg,
    PLAUSIBLE_RANGE{{3.0, true, 70.0, true},
                    "is a newborn's weight: neonatal fluid needs differ.",
                    "is above the weights the Holliday-Segar scheme was drawn "
                    "for (up to about 70 kg)."});

}  // namespace modes

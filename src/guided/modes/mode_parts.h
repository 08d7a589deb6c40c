// SPDX-License-Identifier: GPL-3.0-or-later
// What the rows of the mode table share: the choices, the entry limits, the
// prompts, the result limits and the method texts, and the small lists that
// rows view. Everything here is constexpr data (one object for the whole
// program, made by the compiler), so that the groups may use it in any order
// and the table itself is constant.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>

#include "guided/guided_texts.h"
#include "guided/mode_table.h"
#include "model/joined_text.h"
#include "model/report_lines.h"
#include "model/units.h"

namespace modes {

using R = CALCULATION_RECORD;

// A row's list of prompts, popups, limits or urine pairs, as one constant
// array of copies of the named objects: `.prompts = list_of<height_cm,
// weight_kg>`. Each different list is one array for the whole program.
template <const auto& first, const auto&... rest>
inline constexpr std::array<std::remove_cvref_t<decltype(first)>,
                            1 + sizeof...(rest)>
    list_of = {first, rest...};
// The prompt numbers of the lines marked in a report: `lines<1, 2>`.
template <int... numbers>
inline constexpr std::array<int, sizeof...(numbers)> lines = {numbers...};

inline constexpr std::array<CHOICE, 2> sex_choices = {{
    {1.0, 0.0, "Male"},
    {2.0, 1.0, "Female"},
}};
// The patient type is stored as the code that the blood loss formula tests.
inline constexpr std::array<CHOICE, patient_types.size()> patient_type_choices =
    [] {
      std::array<CHOICE, patient_types.size()> choices{};
      for (std::size_t i = 0; i < patient_types.size(); ++i) {
        choices[i] = {patient_types[i].entry, patient_types[i].code,
                      patient_types[i].name};
      }
      return choices;
    }();
inline constexpr std::array<CHOICE, 2> weight_unit_choices = {{
    {1.0, 1.0, fixed_text::weight_unit_names[1]},
    {2.0, 0.0, fixed_text::weight_unit_names[0]},
}};

inline constexpr double no_end = std::numeric_limits<double>::infinity();

// The entry limits. Hard limits are the extremes of real patients; a
// plausible range is where the usual patient of the equation lies (sources
// on the product's reference page).

constexpr HARD_LIMIT height_cm_limit{{20.0, true, 300.0, true},
                                     "was it entered in metres?"};
constexpr HARD_LIMIT weight_lb_limit{{0.0, false, 1550.0, true}};
constexpr HARD_LIMIT feet_limit{
    {0.0, true, 9.0, true}, {}, "was it entered in inches?"};
constexpr HARD_LIMIT feet_inches_limit{
    {0.0, true, 12.0, false}, {}, "was the whole height entered in inches?"};
constexpr HARD_LIMIT age_years_limit{
    {0.0, true, 130.0, true}, {}, "was it entered in months?"};
constexpr HARD_LIMIT serum_mg_dl_limit{
    {0.0, false, 80.0, true}, {}, "was it entered in µmol/L?"};
constexpr HARD_LIMIT haematocrit_limit{
    {1.0, true, 100.0, false},
    "was it entered as a fraction? (45 % is entered as 45)"};
// A dose in any unit (mg, µg, units) is below a billion; a dosing interval
// (hours) at most a year, the longest of depot preparations being months.
inline constexpr double most_dose = 1e9;
inline constexpr double most_interval_hours = 8784.0;

constexpr PLAUSIBLE_RANGE adult_age(std::string_view below) {
  return {{18.0, true, no_end, false}, below, {}};
}
constexpr PLAUSIBLE_RANGE usual_haematocrit{
    {20.0, true, 65.0, true},
    "is below the usual range (20 to 65 %): was a haemoglobin (g/dL) "
    "entered?",
    "is above the usual range (20 to 65 %)."};

// Nadler's formula was made for adults: about 35 kg (77 pounds) and over.
inline constexpr std::string_view nadler_light =
    "is below the adult weights Nadler's formula was made for (about 35 kg "
    "and over).";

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

// The prompts shared by several modes. The age of Cockcroft-Gault may be 0;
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
// Serum creatinine, one rule in each unit for every prompt that asks it. By
// age, the usual values run from a fifth below the lower reference limit of
// healthy children (CALIPER, Colantonio et al. 2012: birth to 14 days, 15
// days to 2 years, 2 to 5, 5 to 12, 12 to 15 years, the lower of the two
// sexes), never below the floor of every age, to the creatinine that gives
// an eGFR of 5 mL/min/1.73 m² by the bedside Schwartz equation at the
// tallest usual height of the band (WHO +2 SD at its end): no child of the
// age has a higher one, even in kidney failure. From 15 years the lowest is
// 0.35 mg/dL (31 µmol/L), far below the adult reference limits, and from 18
// the highest is the plausible range's of every age. The floor of every
// age, 0.1 mg/dL (9 µmol/L), is the lowest lower reference limit of any age
// (infants of 15 days to 2 years). Sources on the product's reference page.
inline constexpr double fifteen_days_in_years = 15.0 / 365.25;
inline constexpr double lowest_creatinine_mg_dl = 0.1;
inline constexpr double lowest_creatinine_umol_l = 9.0;
inline constexpr std::array<AGE_BAND, 7> creatinine_mg_dl_by_age = {{
    {0.0, 0.26, 5.0},
    {fifteen_days_in_years, lowest_creatinine_mg_dl, 8.0},
    {2.0, 0.16, 10.0},
    {5.0, 0.25, 13.5},
    {12.0, 0.36, 15.0},
    {15.0, 0.35, 16.0},
    {18.0, 0.35, no_end},
}};
inline constexpr std::array<AGE_BAND, 7> creatinine_umol_l_by_age = {{
    {0.0, 23.0, 442.0},
    {fifteen_days_in_years, lowest_creatinine_umol_l, 707.0},
    {2.0, 14.0, 884.0},
    {5.0, 22.0, 1193.0},
    {12.0, 32.0, 1326.0},
    {15.0, 31.0, 1414.0},
    {18.0, 31.0, no_end},
}};
inline constexpr std::string_view in_kidney_failure =
    ", even in kidney failure";

// The serum creatinine of the calculations that take an age (years). A
// calculation without an age keeps the floor of every age.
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
// The values of the universal conversions: above 0, and below 100 g/dL
// (100,000 mg/dL) or 2 mol/L (2,000,000 µmol/L), beyond any substance
// dissolved in blood or urine (the most concentrated urine is about 1.4
// osmol/kg in all).
inline constexpr double most_mg_dl = 100000.0;
inline constexpr double most_umol_l = 2000000.0;
// The largest plasma proteins and their multimers weigh millions of g/mol.
inline constexpr double most_molecular_weight = 1e8;
inline constexpr PROMPT molecular_weight_prompt{
    .text = "Molecular Weight (g/mol)",
    .step_code = 21,
    .slot = &R::molecular_weight,
    .quantity = "Molecular weight",
    .unit = "g/mol",
    .hard = HARD_LIMIT{{1.0, true, most_molecular_weight, true}}};
inline constexpr PROMPT select_sex = {.text = "Select Sex (1:Male 2:Female)",
                                      .step_code = 4,
                                      .slot = &R::sex,
                                      .choices = sex_choices,
                                      .message = fixed_text::select_sex_text,
                                      .quantity = "Sex"};

// The urine output of the dosing modes, by time base: 0 is anuria. The
// usual flow runs from near-anuria to the polyuria of diabetes insipidus, the
// most 200 mL/min (288 L/day) in any time base.
constexpr ENTRY_RANGE usual_urine_flow{0.2, true, 15.0, true};
inline constexpr double most_urine_flow = 200.0;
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

inline constexpr PROMPT serum_mg_dl_without_age =
    without_age_limit(serum_mg_dl);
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

inline constexpr std::string_view bmi_popup = "Body Mass Index (BMI)";
inline constexpr std::string_view ccr_popup = "Creatinine Clearance (CCR)";
inline constexpr std::string_view gfr_popup =
    "Glomerular Filtration Rate (GFR)";
inline constexpr std::string_view bsa_popup = "Body Surface Area (BSA)";
inline constexpr std::string_view ebv_popup = "Blood Volume (EBV)";
inline constexpr std::string_view kaup_popup = "Kaup Index (Pediatric)";
// The three drug dosing items differ only in their time base.
inline constexpr std::string_view drug_item_start =
    "Giusti-Hayton-Tozer Equation (Height : centimeters , Weight : kilograms "
    ", "
    "Serum Creatinine : mg/dL , Urine Creatinine : mg/dL , urinary excretion "
    "rate of free drug : % , ";
inline constexpr std::string_view per_minute_item_end =
    "Urine output per minute)";
inline constexpr std::string_view per_hour_item_end = "Urine output per hour)";
inline constexpr std::string_view per_day_item_end = "Urine output per day)";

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

inline constexpr std::string_view mass_popup = "Kilograms / Pounds";
inline constexpr std::string_view length_popup = "Centimeters / Inches";
inline constexpr std::string_view glucose_popup = "Glucose (Blood Sugar)";
inline constexpr std::string_view creatinine_popup = "Creatinine";
inline constexpr std::string_view universal_popup =
    "mg/dL / µmol/L (Universal)";
inline constexpr std::string_view tdm_popup =
    "Therapeutic Drug Monitoring(TDM)";
inline constexpr std::string_view dosing_popup =
    "Drugs Dosing in Kidney Disease";

// The kidney function modes by current guidelines: one popup at the end of
// MODE, after a separator. Each age prompt cautions outside the population
// its equation was made for.
inline constexpr std::string_view kidney_popup = "Kidney Function (KDIGO 2024)";
inline constexpr PROMPT age_years_ckd_epi = age_years_prompt(
    age_years_limit, adult_age("is below the adult population of the CKD-EPI "
                               "equations (18 years and over): for children "
                               "use CKiD U25 or EKFC."));
// EKFC takes the logarithm of the age up to 25 years, so 0 is refused; it was
// validated from 2 to 100 years.
inline constexpr PROMPT age_years_ekfc = age_years_prompt(
    HARD_LIMIT{{0.0, false, 130.0, true},
               "the EKFC equation is not defined at age 0 (it was validated "
               "from 2 years).",
               "was it entered in months?"},
    PLAUSIBLE_RANGE{{2.0, true, 100.0, true},
                    "is below the ages the EKFC equation was validated for (2 "
                    "to 100 years).",
                    "is above the ages the EKFC equation was validated for (2 "
                    "to 100 years)."});
inline constexpr PROMPT age_years_ckid_u25 = age_years_prompt(
    age_years_limit,
    PLAUSIBLE_RANGE{{1.0, true, 25.0, true},
                    "is below the ages the CKiD U25 equation was made for (1 "
                    "to 25 years).",
                    "is above the ages the CKiD U25 equation was made for (1 "
                    "to 25 years): use an adult equation."});
// Cystatin C in mg/L: 1 mg/L is about 75 nmol/L, so a value in nmol/L is
// refused; from 8 to 20 mg/L it is far above any patient's, and below 0.3
// mg/L far below any age's.
inline constexpr PROMPT serum_cystatin_c{
    .text = "Serum Cystatin C (mg/L)",
    .step_code = 34,
    .slot = &R::serum_cystatin_c_mg_l,
    .quantity = "Serum cystatin C",
    .unit = "mg/L",
    .hard = HARD_LIMIT{{0.0, false, 20.0, true},
                       {},
                       "was it entered in nmol/L? (1 mg/L is about 75 nmol/L)"},
    .plausible = PLAUSIBLE_RANGE{
        {0.3, true, 8.0, true},
        "is far below the usual range at any age (0.3 mg/L and over): is the "
        "decimal point in its place?",
        "is far above the usual range."}};
// The Devine weight is defined from five feet (152.4 cm), below which the
// formula notes that it is extrapolated; below about 100 cm it turns
// meaningless and then negative, and the mode is for adults.
inline constexpr PROMPT height_cm_devine{
    .text = "Height (centimeters)",
    .step_code = 2,
    .slot = &R::height_cm,
    .quantity = "Height",
    .unit = "cm",
    .hard = HARD_LIMIT{{120.0, true, 300.0, true},
                       "the ideal body weight is defined for adults: was it "
                       "entered in inches or metres?"}};

// The kidney function modes for Japan and for children: two popups after
// the KDIGO 2024 one, in the same group.
inline constexpr std::string_view japan_popup = "Kidney Function (Japan)";
inline constexpr std::string_view children_popup = "Kidney Function, Children";
inline constexpr PLAUSIBLE_RANGE jsn_adult_age = adult_age(
    "is below the adult population of the JSN equation (18 years and over): "
    "for children use the Japanese Children mode.");
// The JSN creatinine equation raises the age to a power, so 0 is refused;
// the cystatin C equation takes 0.996 to the power of the age.
inline constexpr PROMPT age_years_jsn_creatinine = age_years_prompt(
    HARD_LIMIT{{0.0, false, 130.0, true}, {}, "was it entered in months?"},
    jsn_adult_age);
inline constexpr PROMPT age_years_jsn_cystatin_c =
    age_years_prompt(age_years_limit, jsn_adult_age);
// The Japanese children's equation is for 2 up to 19 years (decimals
// allowed), the infants' for 3 up to 24 months; each points to the other.
inline constexpr PROMPT age_years_jspn{
    .text = "Age (Years)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "years",
    .hard = HARD_LIMIT{{2.0, true, 19.0, false},
                       "under 2 years: use Japanese Infants 3 to 23 Months.",
                       "19 years and over: use JSN eGFRcreat for adults."}};
inline constexpr PROMPT age_months_jspn{
    .text = "Age (Months)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "months",
    .hard = HARD_LIMIT{
        {3.0, true, 24.0, false},
        "below 3 months: outside the ages the age factor R was derived from (3 "
        "months and over); in the first weeks creatinine also reflects the "
        "mother's.",
        "24 months and over: use Japanese Children 2 to 18 Years."}};
// The reference creatinine polynomials hold between these heights: the
// female one is 0.026 mg/dL at 200 cm and negative from 200.45 cm, the male
// one negative from 240.8 cm; between the cautions lie the heights of
// Japanese children of the ages.
inline constexpr PROMPT height_cm_jspn_children{
    .text = "Height (centimeters)",
    .step_code = 2,
    .slot = &R::height_cm,
    .quantity = "Height",
    .unit = "cm",
    .hard = HARD_LIMIT{{50.0, true, 200.0, true},
                       "this is below the heights of children of 2 years and "
                       "over.",
                       "this is above 200 cm: outside the reference creatinine "
                       "polynomials (the female one falls to 0 at about 200 "
                       "cm)."},
    .plausible = PLAUSIBLE_RANGE{
        {80.0, true, 185.0, true},
        "is outside the heights of Japanese children of 2 to 18 years: the "
        "reference creatinine polynomial is extrapolated.",
        "is outside the heights of Japanese children of 2 to 18 years: the "
        "reference creatinine polynomial is extrapolated."}};
inline constexpr PROMPT height_cm_jspn_infants{
    .text = "Height (centimeters)",
    .step_code = 2,
    .slot = &R::height_cm,
    .quantity = "Height",
    .unit = "cm",
    .hard = HARD_LIMIT{{40.0, true, 120.0, true},
                       "this is below the length of a newborn.",
                       "this is above the heights of children under 2 years."},
    .plausible = PLAUSIBLE_RANGE{
        {50.0, true, 95.0, true},
        "is outside the heights of Japanese infants of 3 to 23 months: the "
        "reference creatinine polynomial is extrapolated.",
        "is outside the heights of Japanese infants of 3 to 23 months: the "
        "reference creatinine polynomial is extrapolated."}};
// An infant's age is in months; the lowest usual creatinine is read for it.
constexpr PROMPT with_age_in_months(PROMPT prompt) {
  prompt.usual_for_age->age_in_months = true;
  return prompt;
}
inline constexpr PROMPT height_cm_bedside_schwartz = with_plausible(
    height_cm,
    PLAUSIBLE_RANGE{{70.0, true, 190.0, true},
                    "is outside the heights of children of 1 to 16 years the "
                    "bedside equation was derived in.",
                    "is outside the heights of children of 1 to 16 years the "
                    "bedside equation was derived in."});

// The next steps after an eGFR, and the dosing and fluid calculations: two
// popups after the Japan and Children ones, in the same group.
inline constexpr std::string_view ckd_risk_popup =
    "CKD Risk and Acute Kidney Injury";
inline constexpr std::string_view dosing_fluids_popup = "Dosing and Fluids";
inline constexpr std::string_view far_below = "is far below the usual range.";
inline constexpr std::string_view far_above = "is far above the usual range.";
// An eGFR entered as it was reported, per 1.73 m².
inline constexpr PROMPT egfr_entered{
    .text = "eGFR (mL/min/1.73m²)",
    .step_code = 35,
    .slot = &R::gfr,
    .quantity = "eGFR",
    .unit = "mL/min/1.73m²",
    .hard = HARD_LIMIT{{0.0, false, 250.0, true}},
    .plausible =
        PLAUSIBLE_RANGE{{0.0, false, 150.0, true},
                        {},
                        "is far above the usual range (up to about 150)."}};
// The KFRE (kfre_method) was developed in CKD G3 to G5, eGFR 10 to 59.
inline constexpr PROMPT egfr_kfre = with_plausible(
    egfr_entered,
    PLAUSIBLE_RANGE{{10.0, true, 60.0, false},
                    "is below 10: outside the eGFR range of the KFRE "
                    "development cohort (10 to 59); near kidney failure the "
                    "question is the timing of kidney replacement therapy.",
                    "is 60 or more: the KFRE was made for CKD G3 to G5 (eGFR "
                    "below 60)."});
// The KDIGO categories take an ACR of 0; the KFRE takes its logarithm.
inline constexpr std::string_view acr_logarithm =
    "the KFRE takes the logarithm: enter a value above 0, for a result below "
    "the detection limit the limit itself.";
constexpr PROMPT acr_prompt(std::string_view text, int step_code,
                            RECORD_SLOT slot, std::string_view unit,
                            double most, bool above_0,
                            PLAUSIBLE_RANGE plausible) {
  return {.text = text,
          .step_code = step_code,
          .slot = slot,
          .quantity = "Urine albumin-to-creatinine ratio",
          .unit = unit,
          .hard = HARD_LIMIT{{0.0, !above_0, most, true},
                             above_0 ? acr_logarithm : std::string_view{}},
          .plausible = plausible};
}
constexpr PLAUSIBLE_RANGE usual_acr_mg_g{
    {0.0, true, 10000.0, true},
    {},
    "is far above the usual range: check the unit."};
constexpr PLAUSIBLE_RANGE usual_acr_mg_mmol{
    {0.0, true, 1000.0, true},
    {},
    "is far above the usual range: was it entered in mg/g?"};
inline constexpr std::string_view acr_mg_g_text =
    "Urine Albumin-to-Creatinine Ratio (mg/g)";
inline constexpr std::string_view acr_mg_mmol_text =
    "Urine Albumin-to-Creatinine Ratio (mg/mmol)";
inline constexpr PROMPT acr_mg_g_kdigo = acr_prompt(
    acr_mg_g_text, 36, &R::acr_mg_g, "mg/g", 30000.0, false, usual_acr_mg_g);
inline constexpr PROMPT acr_mg_mmol_kdigo =
    acr_prompt(acr_mg_mmol_text, 37, &R::acr_mg_mmol, "mg/mmol", 3400.0, false,
               usual_acr_mg_mmol);
inline constexpr PROMPT acr_mg_g_kfre = acr_prompt(
    acr_mg_g_text, 36, &R::acr_mg_g, "mg/g", 30000.0, true, usual_acr_mg_g);
inline constexpr PROMPT acr_mg_mmol_kfre =
    acr_prompt(acr_mg_mmol_text, 37, &R::acr_mg_mmol, "mg/mmol", 3400.0, true,
               usual_acr_mg_mmol);
inline constexpr std::array<CHOICE, 2> region_choices = {{
    {1.0, 1.0, "North America"},
    {2.0, 0.0, "Other"},
}};
inline constexpr PROMPT select_region{
    .text = "Select Region (1:North America 2:Other)",
    .step_code = 38,
    .slot = &R::region,
    .choices = region_choices,
    .message = "Select Region By Entering 1 or 2.\r\n(1:North America 2:Other)",
    .quantity = "Region"};
inline constexpr PROMPT age_years_kfre = age_years_prompt(
    age_years_limit,
    adult_age("is below the adult population of the KFRE (18 years and "
              "over)."));

// The two creatinines of an AKI, each with the rule of a serum creatinine
// in its unit; no age is asked.
constexpr PROMPT creatinine_prompt(std::string_view text, int step_code,
                                   RECORD_SLOT slot, std::string_view quantity,
                                   bool umol_l) {
  PROMPT prompt = without_age_limit(umol_l ? serum_umol_l : serum_mg_dl);
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
inline constexpr PROMPT serum_umol_l_without_age =
    without_age_limit(serum_umol_l);
inline constexpr PROMPT serum_sodium{
    .text = "Serum Sodium (mmol/L)",
    .step_code = 43,
    .slot = &R::serum_sodium,
    .quantity = "Serum sodium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{80.0, true, 200.0, true}},
    .plausible =
        PLAUSIBLE_RANGE{{110.0, true, 170.0, true}, far_below, far_above}};
inline constexpr PROMPT urine_sodium{
    .text = "Urine Sodium (mmol/L)",
    .step_code = 44,
    .slot = &R::urine_sodium,
    .quantity = "Urine sodium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{0.0, true, 400.0, true}}};
inline constexpr PROMPT urine_creatinine_mmol_l{
    .text = "Urine Creatinine (mmol/L)",
    .step_code = 45,
    .slot = &R::urine_creatinine_mmol_l,
    .quantity = "Urine creatinine",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{0.0, false, 100.0, true},
                       {},
                       "was it entered in mg/dL or µmol/L?"},
    .plausible = PLAUSIBLE_RANGE{
        {0.5, true, 40.0, true},
        far_below,
        "is far above the usual range: was it entered in mg/dL?"}};
constexpr PROMPT urea_prompt(std::string_view text, int step_code,
                             RECORD_SLOT slot, std::string_view quantity,
                             std::string_view unit, double most,
                             std::optional<double> usual_most) {
  PROMPT prompt{.text = text,
                .step_code = step_code,
                .slot = slot,
                .quantity = quantity,
                .unit = unit,
                .hard = HARD_LIMIT{{0.0, false, most, true}}};
  if (usual_most) {
    prompt.plausible =
        PLAUSIBLE_RANGE{{0.0, false, *usual_most, true}, {}, far_above};
  }
  return prompt;
}

// A target AUC above the label ranges, a GFR too low for the label.
inline constexpr PROMPT target_auc{
    .text = "Target AUC (mg/mL·min)",
    .step_code = 50,
    .slot = &R::target_auc,
    .quantity = "Target AUC",
    .unit = "mg/mL·min",
    .hard = HARD_LIMIT{{0.0, false, 30.0, true}},
    .plausible = PLAUSIBLE_RANGE{
        {0.0, false, 7.0, true},
        {},
        "is above the target AUC ranges of the product labels (4 to 7 "
        "mg/mL·min): check the protocol."}};
inline constexpr PROMPT gfr_not_indexed_entered{
    .text = "GFR, not indexed (mL/min)",
    .step_code = 51,
    .slot = &R::gfr_not_indexed,
    .quantity = "GFR",
    .unit = "mL/min",
    .hard = HARD_LIMIT{{0.0, false, 250.0, true}},
    .plausible = PLAUSIBLE_RANGE{
        {15.0, true, no_end, false},
        "is below 15 mL/min: the label has too few data in severe kidney "
        "impairment to recommend a dose; follow a specialist protocol.",
        {}}};
// Holliday and Segar drew their scheme for children up to about 70 kg.
inline constexpr PROMPT weight_kg_holliday_segar = with_plausible(
    weight_kg,
    PLAUSIBLE_RANGE{{3.0, true, 70.0, true},
                    "is a newborn's weight: neonatal fluid needs differ.",
                    "is above the weights the Holliday-Segar scheme was drawn "
                    "for (up to about 70 kg)."});
// The calcium and albumin limits keep every corrected calcium above 0.
inline constexpr PROMPT serum_calcium_mg_dl{
    .text = "Serum Calcium (mg/dL)",
    .step_code = 52,
    .slot = &R::serum_calcium,
    .quantity = "Serum calcium",
    .unit = "mg/dL",
    .hard = HARD_LIMIT{{3.0, true, 20.0, true}, "was it entered in mmol/L?"},
    .plausible = PLAUSIBLE_RANGE{
        {5.0, true, 15.0, true},
        "is far below the usual range: was it entered in mmol/L?",
        far_above}};
inline constexpr PROMPT serum_albumin_g_dl{
    .text = "Serum Albumin (g/dL)",
    .step_code = 53,
    .slot = &R::serum_albumin,
    .quantity = "Serum albumin",
    .unit = "g/dL",
    .hard = HARD_LIMIT{{0.5, true, 6.5, true}, {}, "was it entered in g/L?"},
    .plausible = PLAUSIBLE_RANGE{{1.0, true, 6.0, true}, far_below, far_above}};
inline constexpr PROMPT serum_calcium_mmol_l{
    .text = "Serum Calcium (mmol/L)",
    .step_code = 54,
    .slot = &R::serum_calcium,
    .quantity = "Serum calcium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{0.75, true, 5.0, true}, {}, "was it entered in mg/dL?"},
    .plausible = PLAUSIBLE_RANGE{
        {1.25, true, 3.75, true},
        far_below,
        "is far above the usual range: was it entered in mg/dL?"}};
inline constexpr PROMPT serum_albumin_g_l{
    .text = "Serum Albumin (g/L)",
    .step_code = 55,
    .slot = &R::serum_albumin,
    .quantity = "Serum albumin",
    .unit = "g/L",
    .hard = HARD_LIMIT{{5.0, true, 65.0, true}, "was it entered in g/dL?"},
    .plausible =
        PLAUSIBLE_RANGE{{10.0, true, 60.0, true}, far_below, far_above}};

// The race coefficient of the MDRD Study equation is no longer recommended:
// the NKF-ASN Task Force (Delgado 2021) and KDIGO 2024 (Practice Point
// 1.2.4.2) ask for estimates without race. The Japanese and Chinese rows are
// equations of their own populations, not a coefficient on MDRD.
inline constexpr std::string_view race_note =
    "race coefficient (no longer recommended)";
// Results above 200 mL/min: each names the patients in whom such a value is
// real, augmented renal clearance being defined from 130 mL/min/1.73 m² (Udy
// et al. 2010), then the entries of its mode that could cause it.
inline constexpr std::string_view estimated_causes =
    "young patients, low muscle mass and augmented renal clearance (critical "
    "illness, burns, pregnancy)";
inline constexpr std::string_view weight_causes =
    "young patients, low muscle mass, augmented renal clearance (critical "
    "illness, burns, pregnancy) and obesity with the actual weight";
inline constexpr std::string_view measured_causes =
    "augmented renal clearance (critical illness, burns, pregnancy) and young "
    "patients";
inline constexpr std::string_view cystatin_c_causes =
    "young patients and augmented renal clearance (critical illness, burns, "
    "pregnancy)";
inline constexpr std::string_view umol_l_slip =
    "was the serum creatinine entered in mg/dL?";
inline constexpr std::string_view mg_dl_slip =
    "is the decimal point of the serum creatinine in its place?";
constexpr RESULT_LIMIT gfr_limit(std::string_view name,
                                 CREATININE_UNIT creatinine) {
  return {&R::gfr, name, "mL/min/1.73m²", estimated_causes,
          creatinine.slot == creatinine_umol_l.slot ? umol_l_slip : mg_dl_slip};
}
inline constexpr RESULT_LIMIT gfr_mg_dl_limit =
    gfr_limit("GFR", creatinine_mg_dl);
inline constexpr RESULT_LIMIT gfr_umol_l_limit =
    gfr_limit("GFR", creatinine_umol_l);
inline constexpr RESULT_LIMIT egfr_mg_dl_limit =
    gfr_limit("eGFR", creatinine_mg_dl);
inline constexpr RESULT_LIMIT egfr_umol_l_limit =
    gfr_limit("eGFR", creatinine_umol_l);
inline constexpr RESULT_LIMIT gfr_not_indexed_mg_dl_limit{
    &R::gfr_not_indexed, "eGFR, not indexed", "mL/min", estimated_causes,
    mg_dl_slip};
constexpr RESULT_LIMIT clearance_limit(std::string_view causes,
                                       std::string_view slip) {
  return {&R::creatinine_clearance, "Creatinine clearance", "mL/min", causes,
          slip};
}
inline constexpr std::string_view cockcroft_gault_mg_dl_slip =
    "is the decimal point of the serum creatinine in its place, and was the "
    "weight entered in kilograms?";
inline constexpr std::string_view cockcroft_gault_umol_l_slip =
    "was the serum creatinine entered in mg/dL, or the weight in pounds?";
inline constexpr RESULT_LIMIT cockcroft_gault_mg_dl_limit =
    clearance_limit(weight_causes, cockcroft_gault_mg_dl_slip);
inline constexpr RESULT_LIMIT cockcroft_gault_umol_l_limit =
    clearance_limit(weight_causes, cockcroft_gault_umol_l_slip);
inline constexpr std::string_view cystatin_c_slip =
    "is the decimal point of the cystatin C in its place?";
inline constexpr RESULT_LIMIT cystatin_c_limit{
    &R::gfr, "eGFR", "mL/min/1.73m²", cystatin_c_causes, cystatin_c_slip};
// Urine concentrates creatinine and urea far above their serum values: the
// urine creatinine is tens of times the serum one, and the urine urea above
// the serum urea even in acute tubular necrosis.
inline constexpr URINE_ABOVE_SERUM creatinine_urine_above_serum{
    &R::urine_creatinine_mg_dl, &R::serum_creatinine_mg_dl, 1.0};
inline constexpr URINE_ABOVE_SERUM creatinine_si_urine_above_serum{
    &R::urine_creatinine_mmol_l, &R::serum_creatinine_umol_l, 1000.0};
inline constexpr URINE_ABOVE_SERUM urea_urine_above_serum{&R::urine_urea,
                                                          &R::serum_urea, 1.0};
inline constexpr std::string_view dosing_creatinine_slip =
    "were both creatinines entered in mg/dL (a urine creatinine in mmol/L, or "
    "the serum value in the urine field)?";

// The usual weights of the blood-loss patient types (sources on the
// product's reference page): premature neonates by the Fenton preterm growth
// chart, full-term neonates and infants by the WHO weight-for-age standard
// (−4 to +4 SD from birth to 28 days, and from 1 to 12 months), adults from
// 35 kg (as for Nadler's formula) with no upper end below the hard limit.
inline constexpr std::array<TYPE_WEIGHT, 5> patient_type_weights = {{
    {patient_type_code("Premature Neonate"), 0.3, 5.0, "a premature neonate"},
    {patient_type_code("Full Term Neonate"), 1.5, 7.5, "a full-term neonate"},
    {patient_type_code("Infant"), 2.0, 15.0, "an infant"},
    {patient_type_code("Adult Man"), 35.0, no_end, "an adult man"},
    {patient_type_code("Adult Woman"), 35.0, no_end, "an adult woman"},
}};

// In obesity the actual weight overstates the clearance (Winter et al. 2012):
// advice for the mode that offers the adjusted weight.
inline constexpr std::string_view obesity_note =
    "At a body mass index of 30 or more the actual weight overestimates "
    "clearance: the clearance with the adjusted body weight is usually used.";

// The UK's equation and the kidney workbench: two popups in the kidney
// group, after the KDIGO 2024 one and after the children's one.
inline constexpr std::string_view uk_popup = "Kidney Function (UK, NICE)";
inline constexpr std::string_view workbench_popup = "Kidney Workbench";
// The workbench asks an age from 2 years, where the GFR categories start;
// each equation's population decides which of its lines appear.
inline constexpr PROMPT age_years_workbench{
    .text = "Age (Years)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "years",
    .hard = HARD_LIMIT{{2.0, true, 130.0, true},
                       "under 2 years: the GFR categories start at 2 years; "
                       "use a single calculation (Japanese Infants 3 to 23 "
                       "Months, or CKiD U25 from 1 year).",
                       "was it entered in months?"}};
// Cystatin C where 0 means not measured: the rule of serum cystatin C, and 0
// silent.
inline constexpr PROMPT serum_cystatin_c_or_0{
    .text = "Serum Cystatin C (mg/L, 0 = not measured)",
    .step_code = 56,
    .slot = &R::serum_cystatin_c_mg_l,
    .quantity = "Serum cystatin C",
    .unit = "mg/L",
    .hard = HARD_LIMIT{{0.0, true, 20.0, true},
                       {},
                       "was it entered in nmol/L? (1 mg/L is about 75 nmol/L)"},
    .plausible = PLAUSIBLE_RANGE{
        {0.3, true, 8.0, true},
        "is far below the usual range at any age (0.3 mg/L and over): is the "
        "decimal point in its place?",
        "is far above the usual range.",
        true}};
inline constexpr std::array<CHOICE, 3> guideline_choices = {{
    {1.0, 1.0, "KDIGO 2024"},
    {2.0, 2.0, "NICE/UK"},
    {3.0, 3.0, "JSN Japan"},
}};
inline constexpr PROMPT select_guideline{
    .text = "Select Guideline (1:KDIGO 2024 2:NICE/UK 3:JSN Japan)",
    .step_code = 57,
    .slot = &R::guideline,
    .choices = guideline_choices,
    .message =
        "Select Guideline By Entering 1, 2 or 3.\r\n(1:KDIGO 2024 "
        "2:NICE/UK 3:JSN Japan)",
    .quantity = "Guideline"};
// The two eGFRs of a change, each with the rule of an eGFR entered.
constexpr PROMPT egfr_of_test(std::string_view text, int step_code,
                              RECORD_SLOT slot, std::string_view quantity) {
  PROMPT prompt = egfr_entered;
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
// The two ACRs of a change: the rule of the ACR in its unit, 0 for not
// measured.
constexpr PROMPT acr_of_test(const PROMPT& acr, std::string_view text,
                             int step_code, RECORD_SLOT slot,
                             std::string_view quantity) {
  PROMPT prompt = acr;
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
inline constexpr std::array<CHOICE, 2> therapy_choices = {{
    {1.0, 1.0, "No"},
    {2.0, 2.0, "Yes"},
}};
inline constexpr PROMPT select_therapy{
    .text =
        "Started RAS Inhibitor, SGLT2 Inhibitor or MRA in Between (1:No "
        "2:Yes)",
    .step_code = 60,
    .slot = &R::therapy_started,
    .choices = therapy_choices,
    .message = "Select Therapy By Entering 1 or 2.\r\n(1:No 2:Yes)",
    .quantity = "RAS inhibitor, SGLT2 inhibitor or MRA started in between"};
constexpr std::array<PROMPT, 5> change_prompts(bool mg_mmol) {
  const PROMPT& acr = mg_mmol ? acr_mg_mmol_kdigo : acr_mg_g_kdigo;
  return {{
      egfr_of_test("Previous eGFR (mL/min/1.73m²)", 58, &R::previous_gfr,
                   "Previous eGFR"),
      egfr_of_test("Current eGFR (mL/min/1.73m²)", 59, &R::current_gfr,
                   "Current eGFR"),
      select_therapy,
      acr_of_test(acr,
                  mg_mmol ? "Previous Urine Albumin-to-Creatinine Ratio "
                            "(mg/mmol, 0 = not measured)"
                          : "Previous Urine Albumin-to-Creatinine Ratio (mg/g, "
                            "0 = not measured)",
                  mg_mmol ? 63 : 61, &R::previous_acr,
                  "Previous urine albumin-to-creatinine ratio"),
      acr_of_test(acr,
                  mg_mmol ? "Current Urine Albumin-to-Creatinine Ratio "
                            "(mg/mmol, 0 = not measured)"
                          : "Current Urine Albumin-to-Creatinine Ratio (mg/g, "
                            "0 = not measured)",
                  mg_mmol ? 64 : 62, &R::current_acr,
                  "Current urine albumin-to-creatinine ratio"),
  }};
}

}  // namespace modes

// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/mode_table.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "app/fixed_texts.h"
#include "model/report_lines.h"
#include "model/units.h"

namespace {

using R = CALCULATION_RECORD;

constexpr std::array<CHOICE, 2> sex_choices = {{
    {1.0, 0.0, "Male"},
    {2.0, 1.0, "Female"},
}};
// The patient type is stored as the code that the blood loss formula tests.
constexpr std::array<CHOICE, patient_types.size()> patient_type_choices = [] {
  std::array<CHOICE, patient_types.size()> choices{};
  for (std::size_t i = 0; i < patient_types.size(); ++i) {
    choices[i] = {patient_types[i].entry, patient_types[i].code,
                  patient_types[i].name};
  }
  return choices;
}();
constexpr std::array<CHOICE, 2> weight_unit_choices = {{
    {1.0, 1.0, fixed_text::weight_unit_names[1]},
    {2.0, 0.0, fixed_text::weight_unit_names[0]},
}};

constexpr double no_end = std::numeric_limits<double>::infinity();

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
constexpr double most_dose = 1e9;
constexpr double most_interval_hours = 8784.0;

constexpr PLAUSIBLE_RANGE adult_age(std::string_view below) {
  return {{18.0, true, no_end, false}, below, {}};
}
constexpr PLAUSIBLE_RANGE usual_haematocrit{
    {20.0, true, 65.0, true},
    "is below the usual range (20 to 65 %): was a haemoglobin (g/dL) "
    "entered?",
    "is above the usual range (20 to 65 %)."};

// Nadler's formula was made for adults: about 35 kg (77 pounds) and over.
constexpr std::string_view nadler_light =
    "is below the adult weights Nadler's formula was made for (about 35 kg "
    "and over).";

// The prompts shared by several modes. The age of Cockcroft-Gault may be 0;
// MDRD raises the age to a power, so its age must be above 0.
const PROMPT age_years_cockcroft_gault{
    .text = "Age (Years)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "years",
    .hard = age_years_limit,
    .plausible = adult_age("is below the adult population of the "
                           "Cockcroft-Gault equation (18 years and over): "
                           "for children use CKiD U25 or EKFC.")};
const PROMPT age_years_mdrd{
    .text = "Age (Years)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "years",
    .hard =
        HARD_LIMIT{{0.0, false, 130.0, true}, {}, "was it entered in months?"},
    .plausible = adult_age("is below the adult population of the MDRD "
                           "equation (18 years and over): for children use "
                           "CKiD U25 or EKFC.")};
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
constexpr double fifteen_days_in_years = 15.0 / 365.25;
constexpr double lowest_creatinine_mg_dl = 0.1;
constexpr double lowest_creatinine_umol_l = 9.0;
constexpr std::array<AGE_BAND, 7> creatinine_mg_dl_by_age = {{
    {0.0, 0.26, 5.0},
    {fifteen_days_in_years, lowest_creatinine_mg_dl, 8.0},
    {2.0, 0.16, 10.0},
    {5.0, 0.25, 13.5},
    {12.0, 0.36, 15.0},
    {15.0, 0.35, 16.0},
    {18.0, 0.35, no_end},
}};
constexpr std::array<AGE_BAND, 7> creatinine_umol_l_by_age = {{
    {0.0, 23.0, 442.0},
    {fifteen_days_in_years, lowest_creatinine_umol_l, 707.0},
    {2.0, 14.0, 884.0},
    {5.0, 22.0, 1193.0},
    {12.0, 32.0, 1326.0},
    {15.0, 31.0, 1414.0},
    {18.0, 31.0, no_end},
}};
constexpr std::string_view in_kidney_failure = ", even in kidney failure";

// The serum creatinine of the calculations that take an age (years). A
// calculation without an age keeps the floor of every age.
const PROMPT serum_mg_dl{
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
const PROMPT serum_umol_l{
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
PROMPT without_age_limit(PROMPT prompt) {
  prompt.usual_for_age = std::nullopt;
  return prompt;
}
// The urine creatinine in mg/dL of a timed collection or a spot sample:
// below 15 mg/dL (1.3 mmol/L) a value in mmol/L or the serum value is
// likelier than so dilute a urine.
const PROMPT urine_creatinine_mg_dl{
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

PROMPT height_cm_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 2,
          .slot = &R::height_cm,
          .quantity = "Height",
          .unit = "cm",
          .hard = height_cm_limit};
}
PROMPT weight_kg_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 3,
          .slot = &R::weight_kg,
          .quantity = "Weight",
          .unit = "kg",
          .hard = weight_kg_limit};
}
PROMPT feet_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 5,
          .slot = &R::height_ft,
          .quantity = "Height",
          .unit = "feet",
          .hard = feet_limit};
}
// The inches part of a height in feet and inches.
PROMPT inches_part_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 6,
          .slot = &R::height_in,
          .quantity = "Height",
          .unit = "inches",
          .hard = feet_inches_limit,
          .check = &inches_after_feet};
}
PROMPT weight_lb_prompt(std::string_view text) {
  return {.text = text,
          .step_code = 7,
          .slot = &R::weight_lb,
          .quantity = "Weight",
          .unit = "pounds",
          .hard = weight_lb_limit};
}
PROMPT with_plausible(PROMPT prompt, PLAUSIBLE_RANGE plausible) {
  prompt.plausible = plausible;
  return prompt;
}

const PROMPT height_cm = height_cm_prompt("Height (centimeters)");
const PROMPT weight_kg = weight_kg_prompt("Weight (kilograms)");
const PROMPT height_feet = feet_prompt("Height (feet)");
const PROMPT height_inches = inches_part_prompt("Height (inches)");
// The values of the universal conversions: above 0, and below 100 g/dL
// (100,000 mg/dL) or 2 mol/L (2,000,000 µmol/L), beyond any substance
// dissolved in blood or urine (the most concentrated urine is about 1.4
// osmol/kg in all).
constexpr double most_mg_dl = 100000.0;
constexpr double most_umol_l = 2000000.0;
// The largest plasma proteins and their multimers weigh millions of g/mol.
constexpr double most_molecular_weight = 1e8;
const PROMPT molecular_weight_prompt{
    .text = "Molecular Weight (g/mol)",
    .step_code = 21,
    .slot = &R::molecular_weight,
    .quantity = "Molecular weight",
    .unit = "g/mol",
    .hard = HARD_LIMIT{{1.0, true, most_molecular_weight, true}}};
const PROMPT select_sex = {.text = "Select Sex (1:Male 2:Female)",
                           .step_code = 4,
                           .slot = &R::sex,
                           .choices = sex_choices,
                           .message = fixed_text::select_sex_text};

// The urine output of the dosing modes, by time base: 0 is anuria. The
// usual flow runs from near-anuria to the polyuria of diabetes insipidus, the
// most 200 mL/min (288 L/day) in any time base.
constexpr ENTRY_RANGE usual_urine_flow{0.2, true, 15.0, true};
constexpr double most_urine_flow = 200.0;
PROMPT urine_output(std::string_view text, int step_code, RECORD_SLOT slot,
                    std::string_view unit, double minutes) {
  return {.text = text,
          .step_code = step_code,
          .slot = slot,
          .quantity = "Urine output",
          .unit = unit,
          .hard = HARD_LIMIT{{0.0, true, most_urine_flow * minutes, true}},
          .flow = FLOW_RANGE{usual_urine_flow, minutes}};
}

std::vector<PROMPT> drug_dosing_prompts(PROMPT urine_output_prompt) {
  return {height_cm,
          weight_kg,
          without_age_limit(serum_mg_dl),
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
                                        "the dose and the interval swapped?"}}};
}

constexpr std::string_view bmi_popup = "Body Mass Index (BMI)";
constexpr std::string_view ccr_popup = "Creatinine Clearance (CCR)";
constexpr std::string_view gfr_popup = "Glomerular Filtration Rate (GFR)";
constexpr std::string_view bsa_popup = "Body Surface Area (BSA)";
constexpr std::string_view ebv_popup = "Blood Volume (EBV)";
constexpr std::string_view kaup_popup = "Kaup Index (Pediatric)";
// The three drug dosing items differ only in their time base.
std::string drug_item(std::string_view time_base) {
  constexpr std::string_view start =
      "Giusti-Hayton-Tozer Equation (Height : centimeters , Weight : kilograms "
      ", "
      "Serum Creatinine : mg/dL , Urine Creatinine : mg/dL , urinary excretion "
      "rate of free drug : % , ";
  return std::string(start) + std::string(time_base);
}

// The prompts shared by the body measurement modes.
const PROMPT enter_height_cm = height_cm_prompt("Enter Height (centimeters)");
const PROMPT enter_weight_kg = weight_kg_prompt("Enter Weight (kilograms)");
const PROMPT weight_lbs = weight_lb_prompt("Weight (lbs)");
// The Kaup index is used from about 3 months to 5 years.
const PROMPT age_months{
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

constexpr std::string_view mass_popup = "Kilograms / Pounds";
constexpr std::string_view length_popup = "Centimeters / Inches";
constexpr std::string_view glucose_popup = "Glucose (Blood Sugar)";
constexpr std::string_view creatinine_popup = "Creatinine";
constexpr std::string_view universal_popup = "mg/dL / µmol/L (Universal)";
constexpr std::string_view tdm_popup = "Therapeutic Drug Monitoring(TDM)";
constexpr std::string_view dosing_popup = "Drugs Dosing in Kidney Disease";

// The kidney function modes by current guidelines: one popup at the end of
// MODE, after a separator. Each age prompt cautions outside the population
// its equation was made for.
constexpr std::string_view kidney_popup = "Kidney Function (KDIGO 2024)";
PROMPT age_years_prompt(HARD_LIMIT hard, PLAUSIBLE_RANGE plausible) {
  return {.text = "Age (Years)",
          .step_code = 0,
          .slot = &R::age,
          .quantity = "Age",
          .unit = "years",
          .hard = hard,
          .plausible = plausible};
}
const PROMPT age_years_ckd_epi = age_years_prompt(
    age_years_limit, adult_age("is below the adult population of the CKD-EPI "
                               "equations (18 years and over): for children "
                               "use CKiD U25 or EKFC."));
// EKFC takes the logarithm of the age up to 25 years, so 0 is refused; it was
// validated from 2 to 100 years.
const PROMPT age_years_ekfc = age_years_prompt(
    HARD_LIMIT{{0.0, false, 130.0, true},
               "the EKFC equation is not defined at age 0 (it was validated "
               "from 2 years).",
               "was it entered in months?"},
    PLAUSIBLE_RANGE{{2.0, true, 100.0, true},
                    "is below the ages the EKFC equation was validated for (2 "
                    "to 100 years).",
                    "is above the ages the EKFC equation was validated for (2 "
                    "to 100 years)."});
const PROMPT age_years_ckid_u25 = age_years_prompt(
    age_years_limit,
    PLAUSIBLE_RANGE{{1.0, true, 25.0, true},
                    "is below the ages the CKiD U25 equation was made for (1 "
                    "to 25 years).",
                    "is above the ages the CKiD U25 equation was made for (1 "
                    "to 25 years): use an adult equation."});
// Cystatin C in mg/L: 1 mg/L is about 75 nmol/L, so a value in nmol/L is
// refused; from 8 to 20 mg/L it is far above any patient's, and below 0.3
// mg/L far below any age's.
const PROMPT serum_cystatin_c{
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
const PROMPT height_cm_devine{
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
constexpr std::string_view japan_popup = "Kidney Function (Japan)";
constexpr std::string_view children_popup = "Kidney Function, Children";
constexpr PLAUSIBLE_RANGE jsn_adult_age = adult_age(
    "is below the adult population of the JSN equation (18 years and over): "
    "for children use the Japanese Children mode.");
// The JSN creatinine equation raises the age to a power, so 0 is refused;
// the cystatin C equation takes 0.996 to the power of the age.
const PROMPT age_years_jsn_creatinine = age_years_prompt(
    HARD_LIMIT{{0.0, false, 130.0, true}, {}, "was it entered in months?"},
    jsn_adult_age);
const PROMPT age_years_jsn_cystatin_c =
    age_years_prompt(age_years_limit, jsn_adult_age);
// The Japanese children's equation is for 2 up to 19 years (decimals
// allowed), the infants' for 3 up to 24 months; each points to the other.
const PROMPT age_years_jspn{
    .text = "Age (Years)",
    .step_code = 0,
    .slot = &R::age,
    .quantity = "Age",
    .unit = "years",
    .hard = HARD_LIMIT{{2.0, true, 19.0, false},
                       "under 2 years: use Japanese Infants 3 to 23 Months.",
                       "19 years and over: use JSN eGFRcreat for adults."}};
const PROMPT age_months_jspn{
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
const PROMPT height_cm_jspn_children{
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
const PROMPT height_cm_jspn_infants{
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
PROMPT with_age_in_months(PROMPT prompt) {
  prompt.usual_for_age->age_in_months = true;
  return prompt;
}
const PROMPT height_cm_bedside_schwartz = with_plausible(
    height_cm,
    PLAUSIBLE_RANGE{{70.0, true, 190.0, true},
                    "is outside the heights of children of 1 to 16 years the "
                    "bedside equation was derived in.",
                    "is outside the heights of children of 1 to 16 years the "
                    "bedside equation was derived in."});

// The next steps after an eGFR, and the dosing and fluid calculations: two
// popups after the Japan and Children ones, in the same group.
constexpr std::string_view ckd_risk_popup = "CKD Risk and Acute Kidney Injury";
constexpr std::string_view dosing_fluids_popup = "Dosing and Fluids";
constexpr std::string_view far_below = "is far below the usual range.";
constexpr std::string_view far_above = "is far above the usual range.";
// An eGFR entered as it was reported, per 1.73 m².
const PROMPT egfr_entered{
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
// The KFRE was developed in CKD G3 to G5, eGFR 10 to 59 (Tangri 2011).
const PROMPT egfr_kfre = with_plausible(
    egfr_entered,
    PLAUSIBLE_RANGE{{10.0, true, 60.0, false},
                    "is below 10: outside the eGFR range of the KFRE "
                    "development cohort (10 to 59); near kidney failure the "
                    "question is the timing of kidney replacement therapy.",
                    "is 60 or more: the KFRE was made for CKD G3 to G5 (eGFR "
                    "below 60)."});
// The KDIGO categories take an ACR of 0; the KFRE takes its logarithm.
constexpr std::string_view acr_logarithm =
    "the KFRE takes the logarithm: enter a value above 0, for a result below "
    "the detection limit the limit itself.";
PROMPT acr_prompt(std::string_view text, int step_code, RECORD_SLOT slot,
                  std::string_view unit, double most, bool above_0,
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
constexpr std::string_view acr_mg_g_text =
    "Urine Albumin-to-Creatinine Ratio (mg/g)";
constexpr std::string_view acr_mg_mmol_text =
    "Urine Albumin-to-Creatinine Ratio (mg/mmol)";
const PROMPT acr_mg_g_kdigo = acr_prompt(
    acr_mg_g_text, 36, &R::acr_mg_g, "mg/g", 30000.0, false, usual_acr_mg_g);
const PROMPT acr_mg_mmol_kdigo =
    acr_prompt(acr_mg_mmol_text, 37, &R::acr_mg_mmol, "mg/mmol", 3400.0, false,
               usual_acr_mg_mmol);
const PROMPT acr_mg_g_kfre = acr_prompt(acr_mg_g_text, 36, &R::acr_mg_g, "mg/g",
                                        30000.0, true, usual_acr_mg_g);
const PROMPT acr_mg_mmol_kfre =
    acr_prompt(acr_mg_mmol_text, 37, &R::acr_mg_mmol, "mg/mmol", 3400.0, true,
               usual_acr_mg_mmol);
constexpr std::array<CHOICE, 2> region_choices = {{
    {1.0, 1.0, "North America"},
    {2.0, 0.0, "Other"},
}};
const PROMPT select_region{
    .text = "Select Region (1:North America 2:Other)",
    .step_code = 38,
    .slot = &R::region,
    .choices = region_choices,
    .message =
        "Select Region By Entering 1 or 2.\r\n(1:North America 2:Other)"};
const PROMPT age_years_kfre = age_years_prompt(
    age_years_limit,
    adult_age("is below the adult population of the KFRE (18 years and "
              "over)."));

// The two creatinines of an AKI, each with the rule of a serum creatinine
// in its unit; no age is asked.
PROMPT creatinine_prompt(std::string_view text, int step_code, RECORD_SLOT slot,
                         std::string_view quantity, bool umol_l) {
  PROMPT prompt = without_age_limit(umol_l ? serum_umol_l : serum_mg_dl);
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
const PROMPT serum_umol_l_without_age = without_age_limit(serum_umol_l);
const PROMPT serum_sodium{
    .text = "Serum Sodium (mmol/L)",
    .step_code = 43,
    .slot = &R::serum_sodium,
    .quantity = "Serum sodium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{80.0, true, 200.0, true}},
    .plausible =
        PLAUSIBLE_RANGE{{110.0, true, 170.0, true}, far_below, far_above}};
const PROMPT urine_sodium{.text = "Urine Sodium (mmol/L)",
                          .step_code = 44,
                          .slot = &R::urine_sodium,
                          .quantity = "Urine sodium",
                          .unit = "mmol/L",
                          .hard = HARD_LIMIT{{0.0, true, 400.0, true}}};
const PROMPT urine_creatinine_mmol_l{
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
PROMPT urea_prompt(std::string_view text, int step_code, RECORD_SLOT slot,
                   std::string_view quantity, std::string_view unit,
                   double most, std::optional<double> usual_most) {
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
const PROMPT target_auc{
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
const PROMPT gfr_not_indexed_entered{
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
const PROMPT weight_kg_holliday_segar = with_plausible(
    weight_kg,
    PLAUSIBLE_RANGE{{3.0, true, 70.0, true},
                    "is a newborn's weight: neonatal fluid needs differ.",
                    "is above the weights the Holliday-Segar scheme was drawn "
                    "for (up to about 70 kg)."});
// The calcium and albumin limits keep every corrected calcium above 0.
const PROMPT serum_calcium_mg_dl{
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
const PROMPT serum_albumin_g_dl{
    .text = "Serum Albumin (g/dL)",
    .step_code = 53,
    .slot = &R::serum_albumin,
    .quantity = "Serum albumin",
    .unit = "g/dL",
    .hard = HARD_LIMIT{{0.5, true, 6.5, true}, {}, "was it entered in g/L?"},
    .plausible = PLAUSIBLE_RANGE{{1.0, true, 6.0, true}, far_below, far_above}};
const PROMPT serum_calcium_mmol_l{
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
const PROMPT serum_albumin_g_l{
    .text = "Serum Albumin (g/L)",
    .step_code = 55,
    .slot = &R::serum_albumin,
    .quantity = "Serum albumin",
    .unit = "g/L",
    .hard = HARD_LIMIT{{5.0, true, 65.0, true}, "was it entered in g/dL?"},
    .plausible =
        PLAUSIBLE_RANGE{{10.0, true, 60.0, true}, far_below, far_above}};

// The UK's equation and the kidney workbench: two popups in the kidney
// group, after the KDIGO 2024 one and after the children's one.
constexpr std::string_view uk_popup = "Kidney Function (UK, NICE)";
constexpr std::string_view workbench_popup = "Kidney Workbench";
// The workbench asks an age from 2 years, where the GFR categories start;
// each equation's population decides which of its lines appear.
const PROMPT age_years_workbench{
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
const PROMPT serum_cystatin_c_or_0 = [] {
  PROMPT prompt = serum_cystatin_c;
  prompt.text = "Serum Cystatin C (mg/L, 0 = not measured)";
  prompt.step_code = 56;
  prompt.hard =
      HARD_LIMIT{{0.0, true, 20.0, true},
                 {},
                 "was it entered in nmol/L? (1 mg/L is about 75 nmol/L)"};
  prompt.plausible->zero_is_usual = true;
  return prompt;
}();
constexpr std::array<CHOICE, 3> guideline_choices = {{
    {1.0, 1.0, "KDIGO 2024"},
    {2.0, 2.0, "NICE/UK"},
    {3.0, 3.0, "JSN Japan"},
}};
const PROMPT select_guideline{
    .text = "Select Guideline (1:KDIGO 2024 2:NICE/UK 3:JSN Japan)",
    .step_code = 57,
    .slot = &R::guideline,
    .choices = guideline_choices,
    .message =
        "Select Guideline By Entering 1, 2 or 3.\r\n(1:KDIGO 2024 "
        "2:NICE/UK 3:JSN Japan)"};
// The two eGFRs of a change, each with the rule of an eGFR entered.
PROMPT egfr_of_test(std::string_view text, int step_code, RECORD_SLOT slot,
                    std::string_view quantity) {
  PROMPT prompt = egfr_entered;
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
constexpr std::array<CHOICE, 2> therapy_choices = {{
    {1.0, 1.0, "No"},
    {2.0, 2.0, "Yes"},
}};
const PROMPT select_therapy{
    .text =
        "Started RAS Inhibitor, SGLT2 Inhibitor or MRA in Between (1:No "
        "2:Yes)",
    .step_code = 60,
    .slot = &R::therapy_started,
    .choices = therapy_choices,
    .message = "Select Therapy By Entering 1 or 2.\r\n(1:No 2:Yes)"};
// The two ACRs of a change: the rule of the ACR in its unit, 0 for not
// measured.
std::vector<PROMPT> change_prompts(bool mg_mmol) {
  const std::string_view unit = mg_mmol ? "mg/mmol" : "mg/g";
  const PROMPT& acr = mg_mmol ? acr_mg_mmol_kdigo : acr_mg_g_kdigo;
  const auto of_test = [&](std::string_view text, int step_code,
                           RECORD_SLOT slot, std::string_view quantity) {
    PROMPT prompt = acr;
    prompt.text = text;
    prompt.step_code = step_code;
    prompt.slot = slot;
    prompt.quantity = quantity;
    prompt.unit = unit;
    return prompt;
  };
  return {
      egfr_of_test("Previous eGFR (mL/min/1.73m²)", 58, &R::previous_gfr,
                   "Previous eGFR"),
      egfr_of_test("Current eGFR (mL/min/1.73m²)", 59, &R::current_gfr,
                   "Current eGFR"),
      select_therapy,
      of_test(mg_mmol ? "Previous Urine Albumin-to-Creatinine Ratio (mg/mmol, "
                        "0 = not measured)"
                      : "Previous Urine Albumin-to-Creatinine Ratio (mg/g, 0 = "
                        "not measured)",
              mg_mmol ? 63 : 61, &R::previous_acr,
              "Previous urine albumin-to-creatinine ratio"),
      of_test(mg_mmol ? "Current Urine Albumin-to-Creatinine Ratio (mg/mmol, "
                        "0 = not measured)"
                      : "Current Urine Albumin-to-Creatinine Ratio (mg/g, 0 = "
                        "not measured)",
              mg_mmol ? 64 : 62, &R::current_acr,
              "Current urine albumin-to-creatinine ratio"),
  };
}

// How each family computes its result, for the report's last line: the
// equation and a short citation from the reference page.
constexpr std::string_view bmi_universal_method =
    "body mass index with the WHO classification (WHO Technical Report "
    "Series 894, 2000) and BMI prime (Gadzik, Conn Med 2006)";
constexpr std::string_view bmi_japan_method =
    "body mass index with the classification of the Japan Society for the "
    "Study of Obesity (Circ J 2002) and BMI prime (Gadzik, Conn Med 2006)";
constexpr std::string_view bsa_method =
    "the formulas of Boyd (1935), DuBois (Arch Intern Med 1916), Gehan and "
    "George (Cancer Chemother Rep 1970), Haycock (J Pediatr 1978) and "
    "Mosteller (N Engl J Med 1987), and their mean";
constexpr std::string_view blood_volume_method =
    "Nadler equation (Nadler, Surgery 1962)";
constexpr std::string_view kaup_method =
    "Kaup index (Kaup, 1921) with the zone limits by age of Japanese "
    "child-care practice";
constexpr std::string_view cockcroft_gault_method =
    "Cockcroft-Gault equation (Cockcroft, Nephron 1976)";
// The race coefficient of the MDRD Study equation is no longer recommended:
// the NKF-ASN Task Force (Delgado 2021) and KDIGO 2024 (Practice Point
// 1.2.4.2) ask for estimates without race. The Japanese and Chinese rows are
// equations of their own populations, not a coefficient on MDRD.
constexpr std::string_view race_note =
    "race coefficient (no longer recommended)";
constexpr std::string_view mdrd_black_method =
    "four-variable MDRD Study equation with the race coefficient (no longer "
    "recommended), constant 186 (Levey, Ann Intern Med 1999; J Am Soc "
    "Nephrol 2000)";
constexpr std::string_view mdrd_other_method =
    "four-variable MDRD Study equation, constant 186 (Levey, Ann Intern Med "
    "1999; J Am Soc Nephrol 2000)";
constexpr std::string_view japanese_gfr_method =
    "Japanese eGFR equation (Matsuo, Am J Kidney Dis 2009)";
constexpr std::string_view chinese_gfr_method =
    "modified MDRD equation for Chinese patients (Ma, J Am Soc Nephrol 2006)";
constexpr std::string_view dosing_method =
    "creatinine clearance from a timed urine collection and the "
    "Giusti-Hayton dose adjustment (Giusti, Drug Intell Clin Pharm 1973; "
    "Tozer, J Pharmacokinet Biopharm 1974)";
constexpr std::string_view molar_conversion_method =
    "µmol/L = mg/dL × 10000 ÷ molecular weight (g/mol)";
constexpr std::string_view molar_conversion_from_method =
    "mg/dL = µmol/L × molecular weight (g/mol) ÷ 10000";
constexpr std::string_view blood_loss_method =
    "allowable blood loss, simple form: estimated blood volume × (initial "
    "− lowest haematocrit) ÷ initial haematocrit (see Gross, Anesthesiology "
    "1983)";
constexpr std::string_view ckd_epi_2021_method =
    "CKD-EPI 2021 creatinine equation (Inker, N Engl J Med 2021); GFR "
    "categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ckd_epi_cystatin_method =
    "CKD-EPI 2012 cystatin C equation (Inker, N Engl J Med 2012); GFR "
    "categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ckd_epi_combined_method =
    "CKD-EPI 2021 creatinine-cystatin C equation (Inker, N Engl J Med 2021); "
    "GFR categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ekfc_method =
    "EKFC creatinine equation (Pottel, Ann Intern Med 2021); GFR categories "
    "of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ckid_u25_method =
    "CKiD U25 creatinine equation (Pierce, Kidney Int 2021); GFR categories "
    "of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view dosing_weights_method =
    "Cockcroft-Gault equation (Cockcroft, Nephron 1976) with the ideal body "
    "weight of Devine (Drug Intell Clin Pharm 1974) and the adjusted body "
    "weight of Bauer (Eur J Clin Pharmacol 1983)";
constexpr std::string_view not_indexed_method =
    "CKD-EPI 2021 creatinine equation (Inker, N Engl J Med 2021) × DuBois "
    "body surface area (Arch Intern Med 1916) ÷ 1.73; GFR categories of "
    "KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view jsn_creatinine_method =
    "JSN eGFRcreat equation for Japanese adults (Matsuo, Am J Kidney Dis "
    "2009); GFR categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view jsn_not_indexed_method =
    "JSN eGFRcreat equation (Matsuo, Am J Kidney Dis 2009) × DuBois body "
    "surface area (Arch Intern Med 1916) ÷ 1.73; GFR categories of KDIGO 2024 "
    "(Kidney Int 2024)";
constexpr std::string_view jsn_cystatin_method =
    "JSN eGFRcys equation for Japanese adults (Horio, Am J Kidney Dis 2013); "
    "GFR categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view jspn_children_method =
    "JSPN equation for Japanese children with the reference creatinine for "
    "the height (Uemura, Clin Exp Nephrol 2014); GFR categories of KDIGO "
    "2024 (Kidney Int 2024)";
constexpr std::string_view jspn_infants_method =
    "JSPN equation for Japanese children (Uemura, Clin Exp Nephrol 2014) × "
    "the age factor R for infants (Uemura, Clin Exp Nephrol, letter, doi "
    "10.1007/s10157-017-1460-3)";
constexpr std::string_view bedside_schwartz_method =
    "bedside Schwartz equation (Schwartz, J Am Soc Nephrol 2009); GFR "
    "categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ckid_u25_cystatin_method =
    "CKiD U25 cystatin C equation (Pierce, Kidney Int 2021); GFR categories "
    "of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ckid_u25_average_method =
    "average of the CKiD U25 creatinine and cystatin C equations (Pierce, "
    "Kidney Int 2021); GFR categories of KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ekfc_cystatin_method =
    "EKFC cystatin C equation (Pottel, N Engl J Med 2023); GFR categories of "
    "KDIGO 2024 (Kidney Int 2024)";
constexpr std::string_view ckd_epi_2009_method =
    "CKD-EPI 2009 creatinine equation without the race coefficient (Levey, "
    "Ann Intern Med 2009), as NICE NG203 recommends; GFR categories of KDIGO "
    "2024 (Kidney Int 2024)";
constexpr std::string_view workbench_method =
    "every eGFR equation valid at this age, each as its own mode computes it; "
    "preferred estimate by KDIGO 2024 (Kidney Int 2024), NICE NG203 (2021) or "
    "JSN/JSPN; discordance at 20 % (Fu, J Am Soc Nephrol 2023)";
constexpr std::string_view change_method =
    "percent change in eGFR against 20 % (30 % for a fall after starting "
    "haemodynamically active therapy) and ACR ratio against doubling (KDIGO "
    "2024 practice points 2.1.3 to 2.1.5, Kidney Int 2024)";
constexpr std::string_view ckd_risk_method =
    "GFR and albuminuria categories and heat map of KDIGO 2024 (Kidney Int "
    "2024); monitoring frequencies of the KDIGO grid (Levey, Kidney Int 2011)";
constexpr std::string_view kfre_method =
    "4-variable Kidney Failure Risk Equation (Tangri, JAMA 2011) with the "
    "non-North American baselines (Tangri, JAMA 2016)";
constexpr std::string_view aki_method =
    "KDIGO AKI stage by the serum creatinine criteria (KDIGO AKI guideline, "
    "Kidney Int Suppl 2012)";
constexpr std::string_view fena_method =
    "FENa = urine Na × serum creatinine ÷ (serum Na × urine creatinine) × "
    "100 (Espinel, JAMA 1976)";
constexpr std::string_view feurea_method =
    "FEUrea = urine urea × serum creatinine ÷ (serum urea × urine "
    "creatinine) × 100 (Carvounis, Kidney Int 2002)";
constexpr std::string_view carboplatin_method =
    "Calvert formula, dose = AUC × (GFR + 25) (Calvert, J Clin Oncol 1989), "
    "GFR capped at 125 mL/min (FDA 2010)";
constexpr std::string_view lean_body_weight_method =
    "lean body weight of Janmahasatian (Clin Pharmacokinet 2005)";
constexpr std::string_view holliday_segar_method =
    "maintenance water of Holliday and Segar, 100/50/20 mL/kg a day, and the "
    "4-2-1 rule (Holliday, Pediatrics 1957)";
constexpr std::string_view calcium_mg_dl_method =
    "albumin-adjusted calcium of Payne (Br Med J 1973), and the variant with "
    "0.8 mg/dL per g/dL";
constexpr std::string_view calcium_mmol_l_method =
    "albumin-adjusted calcium of Payne (Br Med J 1973) in SI units, and the "
    "variant with 0.02 mmol/L per g/L";
// Results above 200 mL/min: each names the patients in whom such a value is
// real, augmented renal clearance being defined from 130 mL/min/1.73 m² (Udy
// et al. 2010), then the entries of its mode that could cause it.
constexpr std::string_view estimated_causes =
    "young patients, low muscle mass and augmented renal clearance (critical "
    "illness, burns, pregnancy)";
constexpr std::string_view weight_causes =
    "young patients, low muscle mass, augmented renal clearance (critical "
    "illness, burns, pregnancy) and obesity with the actual weight";
constexpr std::string_view measured_causes =
    "augmented renal clearance (critical illness, burns, pregnancy) and young "
    "patients";
constexpr std::string_view cystatin_c_causes =
    "young patients and augmented renal clearance (critical illness, burns, "
    "pregnancy)";
constexpr std::string_view umol_l_slip =
    "was the serum creatinine entered in mg/dL?";
constexpr std::string_view mg_dl_slip =
    "is the decimal point of the serum creatinine in its place?";
std::vector<RESULT_LIMIT> gfr_limit(std::string_view name,
                                    CREATININE_UNIT creatinine) {
  return {
      {&R::gfr, name, "mL/min/1.73m²", estimated_causes,
       creatinine.slot == creatinine_umol_l.slot ? umol_l_slip : mg_dl_slip}};
}
std::vector<RESULT_LIMIT> clearance_limit(std::string_view causes,
                                          std::string_view slip) {
  return {{&R::creatinine_clearance, "Creatinine clearance", "mL/min", causes,
           slip}};
}
constexpr std::string_view cockcroft_gault_mg_dl_slip =
    "is the decimal point of the serum creatinine in its place, and was the "
    "weight entered in kilograms?";
constexpr std::string_view cockcroft_gault_umol_l_slip =
    "was the serum creatinine entered in mg/dL, or the weight in pounds?";
constexpr std::string_view cystatin_c_slip =
    "is the decimal point of the cystatin C in its place?";
std::vector<RESULT_LIMIT> cystatin_c_limit() {
  return {
      {&R::gfr, "eGFR", "mL/min/1.73m²", cystatin_c_causes, cystatin_c_slip}};
}
// Urine concentrates creatinine and urea far above their serum values: the
// urine creatinine is tens of times the serum one, and the urine urea above
// the serum urea even in acute tubular necrosis.
const std::vector<URINE_ABOVE_SERUM> creatinine_urine_above_serum = {
    {&R::urine_creatinine_mg_dl, &R::serum_creatinine_mg_dl, 1.0}};
const std::vector<URINE_ABOVE_SERUM> creatinine_si_urine_above_serum = {
    {&R::urine_creatinine_mmol_l, &R::serum_creatinine_umol_l, 1000.0}};
constexpr URINE_ABOVE_SERUM urea_urine_above_serum{&R::urine_urea,
                                                   &R::serum_urea, 1.0};
constexpr std::string_view dosing_creatinine_slip =
    "were both creatinines entered in mg/dL (a urine creatinine in mmol/L, or "
    "the serum value in the urine field)?";

// The usual weights of the blood-loss patient types (sources on the
// product's reference page): premature neonates by the Fenton preterm growth
// chart, full-term neonates and infants by the WHO weight-for-age standard
// (−4 to +4 SD from birth to 28 days, and from 1 to 12 months), adults from
// 35 kg (as for Nadler's formula) with no upper end below the hard limit.
constexpr std::array<TYPE_WEIGHT, 5> patient_type_weights = {{
    {25.0, 0.3, 5.0, "a premature neonate"},
    {26.0, 1.5, 7.5, "a full-term neonate"},
    {27.0, 2.0, 15.0, "an infant"},
    {28.0, 35.0, no_end, "an adult man"},
    {29.0, 35.0, no_end, "an adult woman"},
}};

// In obesity the actual weight overstates the clearance (Winter et al. 2012):
// advice for the mode that offers the adjusted weight.
constexpr std::string_view obesity_note =
    "At a body mass index of 30 or more the actual weight overestimates "
    "clearance: the clearance with the adjusted body weight is usually used.";

// The rows in menu order.
std::vector<MODE_ROW> build_mode_table() {
  return {
      // Allowable blood loss: its title and prompts are fixed texts of the
      // window.
      {.mode = 45,
       .menu_130_command = 32917,
       .menu_131_command = 32915,
       .popups = {"Allowable Blood Loss (ABL)"},
       .item_text = "Allowable Blood Loss (Using Average Blood Volume)",
       .title = std::string(fixed_text::abl_title_text),
       .direct_selection = true,
       .prompts = {{.text = fixed_text::patient_type_prompt_text,
                    .step_code = 30,
                    .slot = &R::patient_type,
                    .choices = patient_type_choices,
                    .message = fixed_text::select_patient_type_text},
                   // The unit follows the weight: the weight's limit for
                   // kilograms is checked when the unit is chosen.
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
                    .check = &lowest_haematocrit}},
       .marked_lines = {1, 2},
       .parameters = BLOOD_LOSS_PARAMETERS{},
       .type_weights = patient_type_weights,
       .slug = "abl",
       .method = blood_loss_method},

      // Body mass index: the menus show the universal metric mode first.
      {.mode = 1,
       .menu_130_command = 32823,
       .menu_131_command = 32791,
       .popups = {bmi_popup},
       .item_text = "BMI (UNIVERSAL) (CM , KG)",
       .prompts = {enter_height_cm, enter_weight_kg},
       .marked_lines = {1, 2},
       .parameters =
           BMI_PARAMETERS{BMI_TABLE::universal, HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "bmi-cm-kg",
       .method = bmi_universal_method},
      {.mode = 0,
       .menu_130_command = 32824,
       .menu_131_command = 32788,
       .popups = {bmi_popup},
       .item_text = "BMI (JAPAN) (CM , KG)",
       .prompts = {enter_height_cm, enter_weight_kg},
       .marked_lines = {1, 2},
       .parameters =
           BMI_PARAMETERS{BMI_TABLE::japanese, HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "bmi-japan-cm-kg",
       .method = bmi_japan_method},
      {.mode = 3,
       .menu_130_command = 32825,
       .menu_131_command = 32789,
       .popups = {bmi_popup},
       .item_text = "BMI (UNIVERSAL) (FEET , INCH , LBS)",
       .prompts = {feet_prompt("Enter Height (feet)"),
                   inches_part_prompt("Enter Height (inches)"),
                   weight_lb_prompt("Enter Weight (lbs)")},
       .marked_lines = {1, 2},
       .parameters =
           BMI_PARAMETERS{BMI_TABLE::universal, HEIGHT_ENTRY::feet_and_inches},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .slug = "bmi-ft-in-lb",
       .method = bmi_universal_method},
      {.mode = 2,
       .menu_130_command = 32826,
       .menu_131_command = 32790,
       .popups = {bmi_popup},
       .item_text = "BMI (UNIVERSAL) (INCH , LBS)",
       .prompts = {{.text = "Enter Height (inches)",
                    .step_code = 6,
                    .slot = &R::height_in,
                    .quantity = "Height",
                    .unit = "inches",
                    .hard = HARD_LIMIT{{0.0, false, 120.0, true},
                                       {},
                                       "was it entered in centimetres?"}},
                   weight_lb_prompt("Enter Weight (lbs)")},
       .marked_lines = {1, 2},
       .parameters = BMI_PARAMETERS{BMI_TABLE::universal, HEIGHT_ENTRY::inches},
       .body_size = BODY_SIZE::inches_pounds,
       .slug = "bmi-in-lb",
       .method = bmi_universal_method},

      // Body surface area: the report's title line is shortened.
      {.mode = 41,
       .menu_130_command = 32907,
       .menu_131_command = 32902,
       .popups = {bsa_popup},
       .item_text = "Height : Centimeters , Weight : Kilograms",
       .title = "Body Surface Area (BSA) Height : Centimeters , Weight : "
                "Kilograms ",
       .back_clears_operator = true,
       .prompts = {height_cm, weight_kg},
       .marked_lines = {1, 11, 12},
       .shortened_title_line = "MODE : Body Surface Area (BSA)",
       .parameters = BSA_PARAMETERS{HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "bsa-cm-kg",
       .method = bsa_method},
      {.mode = 42,
       .menu_130_command = 32908,
       .menu_131_command = 32903,
       .popups = {bsa_popup},
       .item_text = "Height : Feet and Inches , Weight : Pounds",
       .title = "Body Surface Area (BSA) Height : Feet and Inches , Weight : "
                "Pounds ",
       .back_clears_operator = true,
       .prompts = {height_feet, height_inches, weight_lbs},
       .marked_lines = {1, 11, 12},
       .shortened_title_line = "MODE : Body Surface Area (BSA)",
       .parameters = BSA_PARAMETERS{HEIGHT_ENTRY::feet_and_inches},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .slug = "bsa-ft-in-lb",
       .method = bsa_method},

      {.mode = 43,
       .menu_130_command = 32912,
       .menu_131_command = 32909,
       .popups = {ebv_popup},
       .item_text =
           "Nadler's Formula (Height : Centimeters , Weight : Kilograms)",
       .back_clears_operator = true,
       .prompts = {select_sex, enter_height_cm,
                   with_plausible(
                       enter_weight_kg,
                       {{35.0, true, no_end, false}, nadler_light, {}})},
       .marked_lines = {1, 2},
       .parameters =
           BLOOD_VOLUME_PARAMETERS{convert_from_metric, &R::height_cm,
                                   "centimeters", &R::weight_kg, "kilograms"},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "ebv-cm-kg",
       .method = blood_volume_method},
      {.mode = 44,
       .menu_130_command = 32913,
       .menu_131_command = 32910,
       .popups = {ebv_popup},
       .item_text =
           "Nadler's Formula (Height : Feet and Inches , Weight : Pounds)",
       .back_clears_operator = true,
       .prompts = {select_sex, feet_prompt("Enter Height (Feet)"),
                   inches_part_prompt("Enter Height (Inches)"),
                   with_plausible(
                       weight_lb_prompt("Enter Weight (Pounds)"),
                       {{77.0, true, no_end, false}, nadler_light, {}})},
       .marked_lines = {1, 2},
       .parameters =
           BLOOD_VOLUME_PARAMETERS{join_feet_and_inches, &R::height_in,
                                   "inches", &R::weight_lb, "pounds"},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .slug = "ebv-ft-in-lb",
       .method = blood_volume_method},

      {.mode = 27,
       .menu_130_command = 32855,
       .menu_131_command = 32860,
       .popups = {kaup_popup},
       .item_text = "Kaup Index (Age : months , Height : centimeters , "
                    "Weight : kilograms)",
       .prompts = {age_months, height_cm, weight_kg},
       .marked_lines = {1},
       .parameters = KAUP_PARAMETERS{HEIGHT_ENTRY::centimetres},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .growth = GROWTH_CHECK{AGE_UNIT::months, false},
       .slug = "kaup-cm-kg",
       .method = kaup_method},
      {.mode = 28,
       .menu_130_command = 32857,
       .menu_131_command = 32862,
       .popups = {kaup_popup},
       .item_text = "Kaup Index (Age : months , Height : feet and inches , "
                    "Weight : pounds)",
       .prompts = {age_months, height_feet, height_inches,
                   weight_lb_prompt("Weight (pounds)")},
       .marked_lines = {1, 2},
       .parameters = KAUP_PARAMETERS{HEIGHT_ENTRY::feet_and_inches},
       .body_size = BODY_SIZE::feet_inches_pounds,
       .growth = GROWTH_CHECK{AGE_UNIT::months, false},
       .slug = "kaup-ft-in-lb",
       .method = kaup_method},

      {.mode = 4,
       .menu_130_command = 32830,
       .menu_131_command = 32782,
       .popups = {ccr_popup},
       .item_text = "Creatinine Clearance (Cockcroft-Gault Equation) (Sex : "
                    "Male) (kg , mg/dL)",
       .prompts = {age_years_cockcroft_gault, weight_kg, serum_mg_dl},
       .marked_lines = {1},
       .parameters = CLEARANCE_PARAMETERS{1.0, &R::serum_creatinine_mg_dl, 72.0,
                                          male_clearance_range},
       .result_limits =
           clearance_limit(weight_causes, cockcroft_gault_mg_dl_slip),
       .slug = "ccr-male-mgdl",
       .method = cockcroft_gault_method},
      {.mode = 5,
       .menu_130_command = 32831,
       .menu_131_command = 32783,
       .popups = {ccr_popup},
       .item_text = "Creatinine Clearance (Cockcroft-Gault Equation) (Sex : "
                    "Female) (kg , mg/dL)",
       .prompts = {age_years_cockcroft_gault, weight_kg, serum_mg_dl},
       .marked_lines = {1},
       .parameters = CLEARANCE_PARAMETERS{0.85, &R::serum_creatinine_mg_dl,
                                          72.0, female_clearance_range},
       .result_limits =
           clearance_limit(weight_causes, cockcroft_gault_mg_dl_slip),
       .slug = "ccr-female-mgdl",
       .method = cockcroft_gault_method},
      {.mode = 6,
       .menu_130_command = 32832,
       .menu_131_command = 32797,
       .popups = {ccr_popup},
       .item_text = "Creatinine Clearance (Cockcroft-Gault Equation) (Sex : "
                    "Male) (kg , µmol/L)",
       .prompts = {age_years_cockcroft_gault, weight_kg, serum_umol_l},
       .marked_lines = {1},
       .parameters = CLEARANCE_PARAMETERS{1.23, &R::serum_creatinine_umol_l,
                                          1.0, male_clearance_range},
       .result_limits =
           clearance_limit(weight_causes, cockcroft_gault_umol_l_slip),
       .slug = "ccr-male-umol",
       .method = cockcroft_gault_method},
      {.mode = 7,
       .menu_130_command = 32833,
       .menu_131_command = 32798,
       .popups = {ccr_popup},
       .item_text = "Creatinine Clearance (Cockcroft-Gault Equation) (Sex : "
                    "Female) (kg , µmol/L)",
       .prompts = {age_years_cockcroft_gault, weight_kg, serum_umol_l},
       .marked_lines = {1},
       .parameters = CLEARANCE_PARAMETERS{1.04, &R::serum_creatinine_umol_l,
                                          1.0, female_clearance_range},
       .result_limits =
           clearance_limit(weight_causes, cockcroft_gault_umol_l_slip),
       .slug = "ccr-female-umol",
       .method = cockcroft_gault_method},

      // The sixteen MDRD modes: the menu bar numbers their commands in mode
      // order.
      {.mode = 8,
       .menu_130_command = 32834,
       .menu_131_command = 32786,
       .popups = {gfr_popup},
       .item_text = "MDRD (Sex : Male , Race : Black , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::male, &mdrd_black, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-male-black-mgdl",
       .method = mdrd_black_method,
       .note = race_note},
      {.mode = 9,
       .menu_130_command = 32835,
       .menu_131_command = 32787,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Black , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::female, &mdrd_black, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-female-black-mgdl",
       .method = mdrd_black_method,
       .note = race_note},
      {.mode = 10,
       .menu_130_command = 32836,
       .menu_131_command = 32799,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Male , Race : Black , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::male, &mdrd_black, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-male-black-umol",
       .method = mdrd_black_method,
       .note = race_note},
      {.mode = 11,
       .menu_130_command = 32837,
       .menu_131_command = 32800,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Black , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::female, &mdrd_black, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-female-black-umol",
       .method = mdrd_black_method,
       .note = race_note},
      {.mode = 12,
       .menu_130_command = 32838,
       .menu_131_command = 32803,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Male , Race : Japanese , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::male, &mdrd_japanese, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-male-japanese-mgdl",
       .method = japanese_gfr_method},
      {.mode = 13,
       .menu_130_command = 32839,
       .menu_131_command = 32804,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Japanese , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::female, &mdrd_japanese, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-female-japanese-mgdl",
       .method = japanese_gfr_method},
      {.mode = 14,
       .menu_130_command = 32840,
       .menu_131_command = 32805,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Male , Race : Japanese , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::male, &mdrd_japanese, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-male-japanese-umol",
       .method = japanese_gfr_method},
      {.mode = 15,
       .menu_130_command = 32841,
       .menu_131_command = 32806,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Japanese , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::female, &mdrd_japanese, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-female-japanese-umol",
       .method = japanese_gfr_method},
      {.mode = 16,
       .menu_130_command = 32842,
       .menu_131_command = 32807,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Male , Race : Chinese , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::male, &mdrd_chinese, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-male-chinese-mgdl",
       .method = chinese_gfr_method},
      {.mode = 17,
       .menu_130_command = 32843,
       .menu_131_command = 32808,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Chinese , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::female, &mdrd_chinese, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-female-chinese-mgdl",
       .method = chinese_gfr_method},
      {.mode = 18,
       .menu_130_command = 32844,
       .menu_131_command = 32809,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Male , Race : Chinese , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::male, &mdrd_chinese, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-male-chinese-umol",
       .method = chinese_gfr_method},
      {.mode = 19,
       .menu_130_command = 32845,
       .menu_131_command = 32810,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Chinese , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::female, &mdrd_chinese, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-female-chinese-umol",
       .method = chinese_gfr_method},
      {.mode = 20,
       .menu_130_command = 32846,
       .menu_131_command = 32784,
       .popups = {gfr_popup},
       .item_text = "MDRD (Sex : Male , Race : Other , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::male, &mdrd_other, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-male-other-mgdl",
       .method = mdrd_other_method},
      {.mode = 21,
       .menu_130_command = 32847,
       .menu_131_command = 32785,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Other , Serum Creatinine mg/dL)",
       .prompts = {age_years_mdrd, serum_mg_dl},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::female, &mdrd_other, creatinine_mg_dl},
       .result_limits = gfr_limit("GFR", creatinine_mg_dl),
       .slug = "gfr-female-other-mgdl",
       .method = mdrd_other_method},
      {.mode = 22,
       .menu_130_command = 32848,
       .menu_131_command = 32801,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Male , Race : Other , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters = GFR_PARAMETERS{SEX::male, &mdrd_other, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-male-other-umol",
       .method = mdrd_other_method},
      {.mode = 23,
       .menu_130_command = 32849,
       .menu_131_command = 32802,
       .popups = {gfr_popup},
       .item_text =
           "MDRD (Sex : Female , Race : Other , Serum Creatinine µmol/L)",
       .prompts = {age_years_mdrd, serum_umol_l},
       .marked_lines = {1},
       .parameters =
           GFR_PARAMETERS{SEX::female, &mdrd_other, creatinine_umol_l},
       .result_limits = gfr_limit("GFR", creatinine_umol_l),
       .slug = "gfr-female-other-umol",
       .method = mdrd_other_method},

      {.mode = 24,
       .menu_130_command = 32851,
       .menu_131_command = 32813,
       .popups = {tdm_popup, dosing_popup},
       .item_text = drug_item("Urine output per minute)"),
       .prompts = drug_dosing_prompts(
           urine_output("Urine output per minute (mL)", 12,
                        &R::urine_output_per_minute, "mL/min", 1.0)),
       .marked_lines = {1, 2, 3},
       .parameters = DOSING_PARAMETERS{&R::urine_output_per_minute, 1.0},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .urine_above_serum = creatinine_urine_above_serum,
       .result_limits = clearance_limit(
           measured_causes,
           "was an hourly or daily volume entered for the urine output per "
           "minute, or a creatinine in another unit?"),
       .slug = "drug-dosing-per-minute",
       .method = dosing_method},
      {.mode = 25,
       .menu_130_command = 32852,
       .menu_131_command = 32814,
       .popups = {tdm_popup, dosing_popup},
       .item_text = drug_item("Urine output per hour)"),
       .prompts = drug_dosing_prompts(
           urine_output("Urine output per hour (mL)", 13,
                        &R::urine_output_per_hour, "mL/h", 60.0)),
       .marked_lines = {1, 2, 3},
       .parameters = DOSING_PARAMETERS{&R::urine_output_per_hour, 60.0},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .urine_above_serum = creatinine_urine_above_serum,
       .result_limits = clearance_limit(
           measured_causes,
           "was a daily volume entered for the urine output per hour, or "
           "a creatinine in another unit?"),
       .slug = "drug-dosing-per-hour",
       .method = dosing_method},
      {.mode = 26,
       .menu_130_command = 32853,
       .menu_131_command = 32815,
       .popups = {tdm_popup, dosing_popup},
       .item_text = drug_item("Urine output per day)"),
       .prompts = drug_dosing_prompts(urine_output("Urine output per day (mL)",
                                                   14, &R::urine_output_per_day,
                                                   "mL/day", 1440.0)),
       .marked_lines = {1, 2, 3},
       .parameters = DOSING_PARAMETERS{&R::urine_output_per_day, 1440.0},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .urine_above_serum = creatinine_urine_above_serum,
       .result_limits =
           clearance_limit(measured_causes, dosing_creatinine_slip),
       .slug = "drug-dosing-per-day",
       .method = dosing_method},

      {.mode = 46,
       .menu_130_command = 32930,
       .menu_131_command = 32940,
       .popups = {kidney_popup},
       .separator_before = true,
       .item_text = "CKD-EPI 2021 Creatinine (mg/dL)",
       .prompts = {age_years_ckd_epi, select_sex, serum_mg_dl},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckd_epi_2021_creatinine,
                                      creatinine_mg_dl},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-ckd-epi-2021-mgdl",
       .method = ckd_epi_2021_method},
      {.mode = 47,
       .menu_130_command = 32931,
       .menu_131_command = 32941,
       .popups = {kidney_popup},
       .item_text = "CKD-EPI 2021 Creatinine (µmol/L)",
       .prompts = {age_years_ckd_epi, select_sex, serum_umol_l},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckd_epi_2021_creatinine,
                                      creatinine_umol_l},
       .result_limits = gfr_limit("eGFR", creatinine_umol_l),
       .slug = "egfr-ckd-epi-2021-umol",
       .method = ckd_epi_2021_method},
      {.mode = 48,
       .menu_130_command = 32932,
       .menu_131_command = 32942,
       .popups = {kidney_popup},
       .item_text = "CKD-EPI 2012 Cystatin C (mg/L)",
       .prompts = {age_years_ckd_epi, select_sex, serum_cystatin_c},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckd_epi_2012_cystatin_c},
       .result_limits = cystatin_c_limit(),
       .slug = "egfr-ckd-epi-cys-2012",
       .method = ckd_epi_cystatin_method},
      {.mode = 49,
       .menu_130_command = 32933,
       .menu_131_command = 32943,
       .popups = {kidney_popup},
       .item_text = "CKD-EPI 2021 Creatinine-Cystatin C (mg/dL)",
       .prompts = {age_years_ckd_epi, select_sex, serum_mg_dl,
                   serum_cystatin_c},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{
               KIDNEY_EQUATION::ckd_epi_2021_creatinine_cystatin_c,
               creatinine_mg_dl},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-ckd-epi-cr-cys-2021-mgdl",
       .method = ckd_epi_combined_method},
      {.mode = 50,
       .menu_130_command = 32934,
       .menu_131_command = 32944,
       .popups = {kidney_popup},
       .item_text = "CKD-EPI 2021 Creatinine-Cystatin C (µmol/L)",
       .prompts = {age_years_ckd_epi, select_sex, serum_umol_l,
                   serum_cystatin_c},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{
               KIDNEY_EQUATION::ckd_epi_2021_creatinine_cystatin_c,
               creatinine_umol_l},
       .result_limits = gfr_limit("eGFR", creatinine_umol_l),
       .slug = "egfr-ckd-epi-cr-cys-2021-umol",
       .method = ckd_epi_combined_method},
      {.mode = 51,
       .menu_130_command = 32935,
       .menu_131_command = 32945,
       .popups = {kidney_popup},
       .item_text = "EKFC Creatinine (mg/dL)",
       .prompts = {age_years_ekfc, select_sex, serum_mg_dl},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ekfc_creatinine,
                                      creatinine_mg_dl},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-ekfc-mgdl",
       .method = ekfc_method},
      {.mode = 52,
       .menu_130_command = 32936,
       .menu_131_command = 32946,
       .popups = {kidney_popup},
       .item_text = "EKFC Creatinine (µmol/L)",
       .prompts = {age_years_ekfc, select_sex, serum_umol_l},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ekfc_creatinine,
                                      creatinine_umol_l},
       .result_limits = gfr_limit("eGFR", creatinine_umol_l),
       .slug = "egfr-ekfc-umol",
       .method = ekfc_method},
      {.mode = 53,
       .menu_130_command = 32937,
       .menu_131_command = 32947,
       .popups = {kidney_popup},
       .item_text = "CKiD U25 Creatinine, Children (cm , mg/dL)",
       .prompts = {age_years_ckid_u25, select_sex, height_cm, serum_mg_dl},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckid_u25_creatinine,
                                      creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres,
       .growth = GROWTH_CHECK{AGE_UNIT::years, true},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-ckid-u25-cm-mgdl",
       .method = ckid_u25_method},
      {.mode = 54,
       .menu_130_command = 32938,
       .menu_131_command = 32948,
       .popups = {kidney_popup},
       .item_text =
           "Cockcroft-Gault, Ideal and Adjusted Weight (cm , kg , mg/dL)",
       .prompts = {age_years_cockcroft_gault, select_sex, height_cm_devine,
                   weight_kg, serum_mg_dl},
       .marked_lines = {4, 5, 6},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{
               KIDNEY_EQUATION::cockcroft_gault_dosing_weights,
               creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .obesity_note = obesity_note,
       .result_limits =
           clearance_limit(weight_causes, cockcroft_gault_mg_dl_slip),
       .slug = "crcl-weights-cm-kg-mgdl",
       .method = dosing_weights_method},
      {.mode = 55,
       .menu_130_command = 32939,
       .menu_131_command = 32949,
       .popups = {kidney_popup},
       .item_text = "eGFR not indexed, for Dosing (cm , kg , mg/dL)",
       .prompts = {age_years_ckd_epi, select_sex, height_cm, weight_kg,
                   serum_mg_dl},
       .marked_lines = {1, 4},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckd_epi_2021_not_indexed,
                                      creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .result_limits = {{&R::gfr, "eGFR", "mL/min/1.73m²", estimated_causes,
                          mg_dl_slip},
                         {&R::gfr_not_indexed, "eGFR, not indexed", "mL/min",
                          estimated_causes, mg_dl_slip}},
       .slug = "egfr-absolute-cm-kg-mgdl",
       .method = not_indexed_method},

      {.mode = 81,
       .menu_130_command = 33000,
       .menu_131_command = 33010,
       .popups = {uk_popup},
       .item_text = "CKD-EPI 2009 Creatinine, no Race (mg/dL)",
       .title = "CKD-EPI 2009 Creatinine without Race Coefficient, NICE/UK "
                "(Serum Creatinine mg/dL) ",
       .prompts = {age_years_ckd_epi, select_sex, serum_mg_dl},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckd_epi_2009_creatinine,
                                      creatinine_mg_dl},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-ckd-epi-2009-mgdl",
       .method = ckd_epi_2009_method},
      {.mode = 82,
       .menu_130_command = 33001,
       .menu_131_command = 33011,
       .popups = {uk_popup},
       .item_text = "CKD-EPI 2009 Creatinine, no Race (µmol/L)",
       .title = "CKD-EPI 2009 Creatinine without Race Coefficient, NICE/UK "
                "(Serum Creatinine µmol/L) ",
       .prompts = {age_years_ckd_epi, select_sex, serum_umol_l},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_FUNCTION_PARAMETERS{KIDNEY_EQUATION::ckd_epi_2009_creatinine,
                                      creatinine_umol_l},
       .result_limits = gfr_limit("eGFR", creatinine_umol_l),
       .slug = "egfr-ckd-epi-2009-umol",
       .method = ckd_epi_2009_method},

      {.mode = 56,
       .menu_130_command = 32950,
       .menu_131_command = 32975,
       .popups = {japan_popup},
       .item_text = "JSN eGFRcreat, Japanese Adults (mg/dL)",
       .title = "JSN eGFRcreat, Japanese Adults (Serum Creatinine mg/dL) ",
       .prompts = {age_years_jsn_creatinine, select_sex, serum_mg_dl},
       .marked_lines = {1, 2},
       .parameters =
           JAPANESE_KIDNEY_PARAMETERS{JAPANESE_EQUATION::jsn_creatinine,
                                      creatinine_mg_dl},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-jsn-cr-mgdl",
       .method = jsn_creatinine_method},
      {.mode = 57,
       .menu_130_command = 32951,
       .menu_131_command = 32976,
       .popups = {japan_popup},
       .item_text = "JSN eGFRcreat, Japanese Adults (µmol/L)",
       .title = "JSN eGFRcreat, Japanese Adults (Serum Creatinine µmol/L) ",
       .prompts = {age_years_jsn_creatinine, select_sex, serum_umol_l},
       .marked_lines = {1, 2},
       .parameters =
           JAPANESE_KIDNEY_PARAMETERS{JAPANESE_EQUATION::jsn_creatinine,
                                      creatinine_umol_l},
       .result_limits = gfr_limit("eGFR", creatinine_umol_l),
       .slug = "egfr-jsn-cr-umol",
       .method = jsn_creatinine_method},
      {.mode = 58,
       .menu_130_command = 32952,
       .menu_131_command = 32977,
       .popups = {japan_popup},
       .item_text = "JSN eGFRcreat not indexed, for Dosing (cm , kg , mg/dL)",
       .title = "JSN eGFRcreat for Drug Dosing, not indexed (Height : "
                "centimeters , Weight : kilograms , Serum Creatinine mg/dL) ",
       .prompts = {age_years_jsn_creatinine, select_sex, height_cm, weight_kg,
                   serum_mg_dl},
       .marked_lines = {1, 4},
       .parameters =
           JAPANESE_KIDNEY_PARAMETERS{
               JAPANESE_EQUATION::jsn_creatinine_not_indexed, creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .result_limits = {{&R::gfr, "eGFR", "mL/min/1.73m²", estimated_causes,
                          mg_dl_slip},
                         {&R::gfr_not_indexed, "eGFR, not indexed", "mL/min",
                          estimated_causes, mg_dl_slip}},
       .slug = "egfr-jsn-absolute-cm-kg-mgdl",
       .method = jsn_not_indexed_method},
      {.mode = 59,
       .menu_130_command = 32953,
       .menu_131_command = 32978,
       .popups = {japan_popup},
       .item_text = "JSN eGFRcys, Japanese Adults (mg/L)",
       .title = "JSN eGFRcys, Japanese Adults (Serum Cystatin C mg/L) ",
       .prompts = {age_years_jsn_cystatin_c, select_sex, serum_cystatin_c},
       .marked_lines = {1, 2},
       .parameters =
           JAPANESE_KIDNEY_PARAMETERS{JAPANESE_EQUATION::jsn_cystatin_c},
       .result_limits = cystatin_c_limit(),
       .slug = "egfr-jsn-cys",
       .method = jsn_cystatin_method},
      {.mode = 60,
       .menu_130_command = 32954,
       .menu_131_command = 32979,
       .popups = {japan_popup},
       .item_text = "Japanese Children 2 to 18 Years, Creatinine (cm , mg/dL)",
       .title = "Japanese Children 2 to 18 Years, Creatinine (Height : "
                "centimeters , Serum Creatinine mg/dL) ",
       .prompts = {age_years_jspn, select_sex, height_cm_jspn_children,
                   serum_mg_dl},
       .marked_lines = {2, 3},
       .parameters =
           JAPANESE_KIDNEY_PARAMETERS{JAPANESE_EQUATION::jspn_children,
                                      creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres,
       .growth = GROWTH_CHECK{AGE_UNIT::years, true},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-jspn-child-cm-mgdl",
       .method = jspn_children_method},
      {.mode = 61,
       .menu_130_command = 32955,
       .menu_131_command = 32980,
       .popups = {japan_popup},
       .item_text = "Japanese Infants 3 to 23 Months, Creatinine (cm , mg/dL)",
       .title = "Japanese Infants 3 to 23 Months, Creatinine (Height : "
                "centimeters , Serum Creatinine mg/dL) ",
       .prompts = {age_months_jspn, select_sex, height_cm_jspn_infants,
                   with_age_in_months(serum_mg_dl)},
       .marked_lines = {3},
       .parameters = JAPANESE_KIDNEY_PARAMETERS{JAPANESE_EQUATION::jspn_infants,
                                                creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres,
       .growth = GROWTH_CHECK{AGE_UNIT::months, true},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-jspn-infant-cm-mgdl",
       .method = jspn_infants_method},
      {.mode = 62,
       .menu_130_command = 32956,
       .menu_131_command = 32981,
       .popups = {children_popup},
       .item_text = "Bedside Schwartz 2009, Children (cm , mg/dL)",
       .title = "Bedside Schwartz 2009, Children (Height : centimeters , Serum "
                "Creatinine mg/dL) ",
       .prompts = {height_cm_bedside_schwartz, without_age_limit(serum_mg_dl)},
       .marked_lines = {1, 2},
       .parameters = CHILD_KIDNEY_PARAMETERS{CHILD_EQUATION::bedside_schwartz},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-schwartz-bedside-cm-mgdl",
       .method = bedside_schwartz_method},
      {.mode = 63,
       .menu_130_command = 32957,
       .menu_131_command = 32982,
       .popups = {children_popup},
       .item_text = "CKiD U25 Cystatin C, Children (mg/L)",
       .title = "CKiD U25 Cystatin C, Children and Young Adults (Serum "
                "Cystatin C mg/L) ",
       .prompts = {age_years_ckid_u25, select_sex, serum_cystatin_c},
       .marked_lines = {1, 2},
       .parameters =
           CHILD_KIDNEY_PARAMETERS{CHILD_EQUATION::ckid_u25_cystatin_c},
       .result_limits = cystatin_c_limit(),
       .slug = "egfr-ckid-u25-cys",
       .method = ckid_u25_cystatin_method},
      {.mode = 64,
       .menu_130_command = 32958,
       .menu_131_command = 32983,
       .popups = {children_popup},
       .item_text = "CKiD U25 Creatinine-Cystatin C Average, Children (cm , "
                    "mg/dL)",
       .title = "CKiD U25 Creatinine and Cystatin C Average, Children and "
                "Young Adults (Height : centimeters , Serum Creatinine mg/dL) ",
       .prompts = {age_years_ckid_u25, select_sex, height_cm, serum_mg_dl,
                   serum_cystatin_c},
       .marked_lines = {3, 4},
       .parameters = CHILD_KIDNEY_PARAMETERS{CHILD_EQUATION::ckid_u25_average},
       .body_size = BODY_SIZE::centimetres,
       .growth = GROWTH_CHECK{AGE_UNIT::years, true},
       .result_limits = {{&R::gfr_creatinine, "eGFR, creatinine",
                          "mL/min/1.73m²", estimated_causes, mg_dl_slip},
                         {&R::gfr_cystatin_c, "eGFR, cystatin C",
                          "mL/min/1.73m²", cystatin_c_causes, cystatin_c_slip}},
       .slug = "egfr-ckid-u25-cr-cys-cm-mgdl",
       .method = ckid_u25_average_method},
      {.mode = 65,
       .menu_130_command = 32959,
       .menu_131_command = 32984,
       .popups = {children_popup},
       .item_text = "EKFC Cystatin C, 2 to 100 Years (mg/L)",
       .title = "EKFC Cystatin C, 2 to 100 Years (Serum Cystatin C mg/L) ",
       .prompts = {age_years_ekfc, serum_cystatin_c},
       .marked_lines = {1, 2},
       .parameters = CHILD_KIDNEY_PARAMETERS{CHILD_EQUATION::ekfc_cystatin_c},
       .result_limits = cystatin_c_limit(),
       .slug = "egfr-ekfc-cys",
       .method = ekfc_cystatin_method},

      {.mode = 83,
       .menu_130_command = 33002,
       .menu_131_command = 33012,
       .popups = {workbench_popup},
       .item_text = "Every eGFR for One Patient (cm , kg , mg/dL)",
       .title = "Every eGFR for One Patient, Kidney Workbench (Height : "
                "centimeters , Weight : kilograms , Serum Creatinine mg/dL) ",
       .prompts = {age_years_workbench, select_sex, height_cm, weight_kg,
                   serum_mg_dl, serum_cystatin_c_or_0, select_guideline},
       .marked_lines = {3, 4},
       .parameters = KIDNEY_WORKBENCH_PARAMETERS{creatinine_mg_dl},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .growth = GROWTH_CHECK{AGE_UNIT::years, true},
       .result_limits = gfr_limit("eGFR", creatinine_mg_dl),
       .slug = "egfr-workbench-cm-kg-mgdl",
       .method = workbench_method},
      {.mode = 84,
       .menu_130_command = 33003,
       .menu_131_command = 33013,
       .popups = {workbench_popup},
       .item_text = "Every eGFR for One Patient (cm , kg , µmol/L)",
       .title = "Every eGFR for One Patient, Kidney Workbench (Height : "
                "centimeters , Weight : kilograms , Serum Creatinine µmol/L) ",
       .prompts = {age_years_workbench, select_sex, height_cm, weight_kg,
                   serum_umol_l, serum_cystatin_c_or_0, select_guideline},
       .marked_lines = {3, 4},
       .parameters = KIDNEY_WORKBENCH_PARAMETERS{creatinine_umol_l},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .growth = GROWTH_CHECK{AGE_UNIT::years, true},
       .result_limits = gfr_limit("eGFR", creatinine_umol_l),
       .slug = "egfr-workbench-cm-kg-umol",
       .method = workbench_method},
      {.mode = 85,
       .menu_130_command = 33004,
       .menu_131_command = 33014,
       .popups = {workbench_popup},
       .item_text = "Change in eGFR and ACR, KDIGO 2024 (ACR mg/g)",
       .title = "Change in eGFR and Albuminuria, KDIGO 2024 Practice Points "
                "2.1.3 to 2.1.5 (ACR mg/g) ",
       .prompts = change_prompts(false),
       .marked_lines = {2, 5, 8},
       .parameters = KIDNEY_CHANGE_PARAMETERS{},
       .signed_result = true,
       .slug = "egfr-change-acr-mgg",
       .method = change_method},
      {.mode = 86,
       .menu_130_command = 33005,
       .menu_131_command = 33015,
       .popups = {workbench_popup},
       .item_text = "Change in eGFR and ACR, KDIGO 2024 (ACR mg/mmol)",
       .title = "Change in eGFR and Albuminuria, KDIGO 2024 Practice Points "
                "2.1.3 to 2.1.5 (ACR mg/mmol) ",
       .prompts = change_prompts(true),
       .marked_lines = {2, 5, 8},
       .parameters = KIDNEY_CHANGE_PARAMETERS{LAB_UNITS::si},
       .signed_result = true,
       .slug = "egfr-change-acr-mgmmol",
       .method = change_method},

      {.mode = 66,
       .menu_130_command = 32960,
       .menu_131_command = 32985,
       .popups = {ckd_risk_popup},
       .item_text = "KDIGO 2024 CKD Risk, GFR and Albuminuria (ACR mg/g)",
       .title = "KDIGO 2024 CKD Risk: GFR and Albuminuria Categories (ACR "
                "mg/g) ",
       .prompts = {egfr_entered, acr_mg_g_kdigo},
       .marked_lines = {1, 2, 3},
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kdigo_ckd_risk},
       .slug = "ckd-risk-kdigo-acr-mgg",
       .method = ckd_risk_method},
      {.mode = 67,
       .menu_130_command = 32961,
       .menu_131_command = 32986,
       .popups = {ckd_risk_popup},
       .item_text = "KDIGO 2024 CKD Risk, GFR and Albuminuria (ACR mg/mmol)",
       .title = "KDIGO 2024 CKD Risk: GFR and Albuminuria Categories (ACR "
                "mg/mmol) ",
       .prompts = {egfr_entered, acr_mg_mmol_kdigo},
       .marked_lines = {1, 2, 3},
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kdigo_ckd_risk,
                                  LAB_UNITS::si},
       .slug = "ckd-risk-kdigo-acr-mgmmol",
       .method = ckd_risk_method},
      {.mode = 68,
       .menu_130_command = 32962,
       .menu_131_command = 32987,
       .popups = {ckd_risk_popup},
       .item_text = "Kidney Failure Risk Equation, 4 Variables (ACR mg/g)",
       .prompts = {age_years_kfre, select_sex, egfr_kfre, acr_mg_g_kfre,
                   select_region},
       .marked_lines = {1, 2},
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kidney_failure_risk},
       .slug = "kfre-4var-acr-mgg",
       .method = kfre_method},
      {.mode = 69,
       .menu_130_command = 32963,
       .menu_131_command = 32988,
       .popups = {ckd_risk_popup},
       .item_text = "Kidney Failure Risk Equation, 4 Variables (ACR mg/mmol)",
       .prompts = {age_years_kfre, select_sex, egfr_kfre, acr_mg_mmol_kfre,
                   select_region},
       .marked_lines = {2, 3},
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kidney_failure_risk,
                                  LAB_UNITS::si},
       .slug = "kfre-4var-acr-mgmmol",
       .method = kfre_method},
      {.mode = 70,
       .menu_130_command = 32964,
       .menu_131_command = 32989,
       .popups = {ckd_risk_popup},
       .item_text = "KDIGO AKI Stage by Serum Creatinine (mg/dL)",
       .prompts = {creatinine_prompt("Baseline Serum Creatinine (mg/dL)", 39,
                                     &R::baseline_creatinine,
                                     "Baseline serum creatinine", false),
                   creatinine_prompt("Current Serum Creatinine (mg/dL)", 40,
                                     &R::current_creatinine,
                                     "Current serum creatinine", false)},
       .marked_lines = {3},
       .parameters = KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::aki_stage},
       .slug = "aki-kdigo-cr-mgdl",
       .method = aki_method},
      {.mode = 71,
       .menu_130_command = 32965,
       .menu_131_command = 32990,
       .popups = {ckd_risk_popup},
       .item_text = "KDIGO AKI Stage by Serum Creatinine (µmol/L)",
       .prompts = {creatinine_prompt("Baseline Serum Creatinine (µmol/L)", 41,
                                     &R::baseline_creatinine,
                                     "Baseline serum creatinine", true),
                   creatinine_prompt("Current Serum Creatinine (µmol/L)", 42,
                                     &R::current_creatinine,
                                     "Current serum creatinine", true)},
       .marked_lines = {3},
       .parameters = KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::aki_stage,
                                            LAB_UNITS::si},
       .slug = "aki-kdigo-cr-umol",
       .method = aki_method},
      {.mode = 72,
       .menu_130_command = 32966,
       .menu_131_command = 32991,
       .popups = {ckd_risk_popup},
       .item_text = "Fractional Excretion of Sodium, FENa (Creatinine mg/dL)",
       .prompts = {serum_sodium, urine_sodium, without_age_limit(serum_mg_dl),
                   urine_creatinine_mg_dl},
       .marked_lines = {1},
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_sodium},
       .urine_above_serum = creatinine_urine_above_serum,
       .slug = "fena-mgdl",
       .method = fena_method},
      {.mode = 73,
       .menu_130_command = 32967,
       .menu_131_command = 32992,
       .popups = {ckd_risk_popup},
       .item_text = "Fractional Excretion of Sodium, FENa (µmol/L , mmol/L)",
       .title = "Fractional Excretion of Sodium, FENa (Serum Creatinine "
                "µmol/L , Urine Creatinine mmol/L) ",
       .prompts = {serum_sodium, urine_sodium, serum_umol_l_without_age,
                   urine_creatinine_mmol_l},
       .marked_lines = {1},
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_sodium,
               LAB_UNITS::si},
       .urine_above_serum = creatinine_si_urine_above_serum,
       .slug = "fena-si",
       .method = fena_method},
      {.mode = 74,
       .menu_130_command = 32968,
       .menu_131_command = 32993,
       .popups = {ckd_risk_popup},
       .item_text = "Fractional Excretion of Urea, FEUrea (mg/dL)",
       .title = "Fractional Excretion of Urea, FEUrea (Urea Nitrogen and "
                "Creatinine mg/dL) ",
       .prompts = {urea_prompt("Serum Urea Nitrogen (mg/dL)", 46,
                               &R::serum_urea, "Serum urea nitrogen", "mg/dL",
                               300.0, 200.0),
                   urea_prompt("Urine Urea Nitrogen (mg/dL)", 47,
                               &R::urine_urea, "Urine urea nitrogen", "mg/dL",
                               5000.0, std::nullopt),
                   without_age_limit(serum_mg_dl), urine_creatinine_mg_dl},
       .marked_lines = {1},
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_urea},
       .urine_above_serum = {urea_urine_above_serum,
                             creatinine_urine_above_serum[0]},
       .slug = "feurea-mgdl",
       .method = feurea_method},
      {.mode = 75,
       .menu_130_command = 32969,
       .menu_131_command = 32994,
       .popups = {ckd_risk_popup},
       .item_text = "Fractional Excretion of Urea, FEUrea (mmol/L , µmol/L)",
       .title = "Fractional Excretion of Urea, FEUrea (Urea mmol/L , Serum "
                "Creatinine µmol/L , Urine Creatinine mmol/L) ",
       .prompts = {urea_prompt("Serum Urea (mmol/L)", 48, &R::serum_urea,
                               "Serum urea", "mmol/L", 107.0, 70.0),
                   urea_prompt("Urine Urea (mmol/L)", 49, &R::urine_urea,
                               "Urine urea", "mmol/L", 1800.0, std::nullopt),
                   serum_umol_l_without_age, urine_creatinine_mmol_l},
       .marked_lines = {1},
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_urea,
               LAB_UNITS::si},
       .urine_above_serum = {urea_urine_above_serum,
                             creatinine_si_urine_above_serum[0]},
       .slug = "feurea-si",
       .method = feurea_method},

      {.mode = 76,
       .menu_130_command = 32970,
       .menu_131_command = 32995,
       .popups = {dosing_fluids_popup},
       .item_text = "Carboplatin Dose, Calvert Formula (GFR mL/min)",
       .title = "Carboplatin Dose, Calvert Formula (GFR : mL/min , not "
                "indexed) ",
       .prompts = {target_auc, gfr_not_indexed_entered},
       .marked_lines = {2},
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::carboplatin_calvert},
       .slug = "carboplatin-calvert",
       .method = carboplatin_method},
      {.mode = 77,
       .menu_130_command = 32971,
       .menu_131_command = 32996,
       .popups = {dosing_fluids_popup},
       .item_text = "Lean Body Weight, Janmahasatian (cm , kg)",
       .title = "Lean Body Weight, Janmahasatian (Height : centimeters , "
                "Weight : kilograms) ",
       .prompts = {select_sex, height_cm, weight_kg},
       .marked_lines = {2},
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::lean_body_weight},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "lbw-janmahasatian-cm-kg",
       .method = lean_body_weight_method},
      {.mode = 78,
       .menu_130_command = 32972,
       .menu_131_command = 32997,
       .popups = {dosing_fluids_popup},
       .item_text = "Maintenance Fluids, Holliday-Segar (kg)",
       .title = "Maintenance Fluids, Holliday-Segar (Weight : kilograms) ",
       .prompts = {weight_kg_holliday_segar},
       .marked_lines = {1, 2},
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::holliday_segar},
       .slug = "fluids-holliday-segar-kg",
       .method = holliday_segar_method},
      {.mode = 79,
       .menu_130_command = 32973,
       .menu_131_command = 32998,
       .popups = {dosing_fluids_popup},
       .item_text = "Corrected Calcium, Payne (mg/dL , g/dL)",
       .title = "Corrected Calcium, Payne (Calcium mg/dL , Albumin g/dL) ",
       .prompts = {serum_calcium_mg_dl, serum_albumin_g_dl},
       .marked_lines = {1},
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::corrected_calcium},
       .slug = "calcium-corrected-mgdl",
       .method = calcium_mg_dl_method},
      {.mode = 80,
       .menu_130_command = 32974,
       .menu_131_command = 32999,
       .popups = {dosing_fluids_popup},
       .item_text = "Corrected Calcium, Payne (mmol/L , g/L)",
       .title = "Corrected Calcium, Payne (Calcium mmol/L , Albumin g/L) ",
       .prompts = {serum_calcium_mmol_l, serum_albumin_g_l},
       .marked_lines = {1},
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::corrected_calcium,
               CALCIUM_UNITS::mmol_l},
       .slug = "calcium-corrected-mmol",
       .method = calcium_mmol_l_method},

      // The conversions. A one-shot conversion takes the input line at once;
      // while another calculation waits it converts that entry in place.
      {.mode = 33,
       .menu_130_command = 32870,
       .menu_131_command = 1011,
       .section = MENU_SECTION::unit,
       .popups = {mass_popup},
       .item_text = "Pounds to Kilograms",
       .title = "POUNDS TO KILOGRAMS (LBS -> KG)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{&R::mass_lb, OPERATION::times_factor,
                                 kilograms_per_pound, std::nullopt,
                                 "Pounds -> Kilograms", "Pounds : ", "Pounds",
                                 "Kilograms : ", "Kilograms"},
       .slug = "lb-to-kg"},
      {.mode = 34,
       .menu_130_command = 32872,
       .menu_131_command = 32871,
       .section = MENU_SECTION::unit,
       .popups = {mass_popup},
       .item_text = "Kilograms to Pounds",
       .title = "KILOGRAMS TO POUNDS (KG -> LBS)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters = CONVERSION_PARAMETERS{&R::mass_kg, OPERATION::over_factor,
                                           kilograms_per_pound, std::nullopt,
                                           "Kilograms -> Pounds",
                                           "Kilograms : ", "Kilograms",
                                           "Pounds : ", "Pounds"},
       .slug = "kg-to-lb"},
      {.mode = 36,
       .menu_130_command = 32874,
       .menu_131_command = 32873,
       .section = MENU_SECTION::unit,
       .popups = {length_popup},
       .item_text = "Inches to Centimeters",
       .title = "INCHES TO CENTIMETERS (INCHES -> CENTIMETERS)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{&R::length_in, OPERATION::times_factor,
                                 centimetres_per_inch, std::nullopt,
                                 "Inches -> Centimeters", "Inches : ", "Inches",
                                 "Centimeters : ", "Centimeters"},
       .slug = "in-to-cm"},
      {.mode = 35,
       .menu_130_command = 32876,
       .menu_131_command = 32875,
       .section = MENU_SECTION::unit,
       .popups = {length_popup},
       .item_text = "Centimeters to Inches",
       .title = "CENTIMETERS TO INCHES (CENTIMETERS -> INCHES)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{
               &R::length_cm, OPERATION::over_factor, centimetres_per_inch,
               std::nullopt, "Centimeters -> Inches",
               "Centimeters : ", "Centimeters", "Inches : ", "Inches"},
       .slug = "cm-to-in"},
      {.mode = 29,
       .menu_130_command = 32898,
       .menu_131_command = 32889,
       .section = MENU_SECTION::unit,
       .popups = {universal_popup},
       .separator_before = true,
       .item_text = "mg/dL to µmol/L",
       .title = "mg/dL -> µmol/L ",
       .family = MODE_FAMILY::molecular_weight,
       .direct_selection = true,
       .back_clears_operator = true,
       .prompts = {molecular_weight_prompt,
                   {.text = "Milligrams / Deciliter (mg/dL)",
                    .step_code = 18,
                    .slot = &R::value_mg_dl,
                    .quantity = "Value",
                    .unit = "mg/dL",
                    .hard = HARD_LIMIT{{0.0, false, most_mg_dl, true}}}},
       .parameters = CONVERSION_PARAMETERS{&R::value_mg_dl, OPERATION::to_molar,
                                           micromolar_scale, std::nullopt,
                                           "mg/dL -> µmol/L", "Conversion : ",
                                           "mg/dL", "", "µmol/L"},
       .slug = "lab-mgdl-to-umol",
       .method = molar_conversion_method},
      {.mode = 30,
       .menu_130_command = 32899,
       .menu_131_command = 32890,
       .section = MENU_SECTION::unit,
       .popups = {universal_popup},
       .item_text = "µmol/L to mg/dL",
       .title = "µmol/L -> mg/dL ",
       .family = MODE_FAMILY::molecular_weight,
       .direct_selection = true,
       .back_clears_operator = true,
       .prompts = {molecular_weight_prompt,
                   {.text = "Micromol / Liter (µmol/L)",
                    .step_code = 19,
                    .slot = &R::value_umol_l,
                    .quantity = "Value",
                    .unit = "µmol/L",
                    .hard = HARD_LIMIT{{0.0, false, most_umol_l, true}}}},
       .parameters =
           CONVERSION_PARAMETERS{&R::value_umol_l, OPERATION::from_molar,
                                 micromolar_scale, std::nullopt,
                                 "µmol/L -> mg/dL", "Conversion : ", "µmol/L",
                                 "", "mg/dL"},
       .slug = "lab-umol-to-mgdl",
       .method = molar_conversion_from_method},
      {.mode = 39,
       .menu_130_command = 32895,
       .menu_131_command = 32892,
       .section = MENU_SECTION::unit,
       .popups = {glucose_popup},
       .separator_before = true,
       .item_text = "mg/dL to mmol/L",
       .title = "GLUCOSE (mg/dL -> mmol/L)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{
               &R::value_mg_dl, OPERATION::to_molar, millimolar_scale,
               glucose_molecular_weight, "Glucose (mg/dL -> mmol/L)",
               "Conversion (mg/dL): ", "mg/dL", "Result (mmol/L): ", "mmol/L"},
       .slug = "glucose-mgdl-to-mmol"},
      {.mode = 40,
       .menu_130_command = 32896,
       .menu_131_command = 32893,
       .section = MENU_SECTION::unit,
       .popups = {glucose_popup},
       .item_text = "mmol/L to mg/dL",
       .title = "GLUCOSE (mmol/L -> mg/dL)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{
               &R::value_mmol_l, OPERATION::from_molar, millimolar_scale,
               glucose_molecular_weight, "Glucose (mmol/L -> mg/dL)",
               "Conversion (mmol/L): ", "mmol/L", "Result (mg/dL): ", "mg/dL"},
       .slug = "glucose-mmol-to-mgdl"},
      {.mode = 37,
       .menu_130_command = 32880,
       .menu_131_command = 32877,
       .section = MENU_SECTION::unit,
       .popups = {creatinine_popup},
       .item_text = "mg/dL to µmol/L",
       .title = "CREATININE (mg/dL -> µmol/L)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{
               &R::value_mg_dl, OPERATION::to_molar, micromolar_scale,
               creatinine_molecular_weight, "Creatinine (mg/dL -> µmol/L)",
               "Conversion (mg/dL): ", "mg/dL", "Result (µmol/L): ", "µmol/L"},
       .slug = "creatinine-mgdl-to-umol"},
      {.mode = 38,
       .menu_130_command = 32881,
       .menu_131_command = 32878,
       .section = MENU_SECTION::unit,
       .popups = {creatinine_popup},
       .item_text = "µmol/L to mg/dL",
       .title = "CREATININE (µmol/L -> mg/dL)",
       .family = MODE_FAMILY::one_shot,
       .direct_selection = true,
       .parameters =
           CONVERSION_PARAMETERS{
               &R::value_umol_l, OPERATION::from_molar, micromolar_scale,
               creatinine_molecular_weight, "Creatinine (µmol/L -> mg/dL)",
               "Conversion (µmol/L): ", "µmol/L", "Result (mg/dL): ", "mg/dL"},
       .slug = "creatinine-umol-to-mgdl"},
  };
}

}  // namespace

std::string MODE_ROW::list_line(int n) const {
  // "1." to "5." are the window's item number texts; the drug dosing modes
  // number their prompts on to "8." in the same way.
  return std::to_string(n) + "." +
         std::string(prompts.at(static_cast<std::size_t>(n - 1)).text);
}

std::string MODE_ROW::input_list() const {
  std::string list;
  for (int n = 1; n <= static_cast<int>(prompts.size()); ++n) {
    if (n > 1) list += report_line_break;
    list += list_line(n);
  }
  return list;
}

std::optional<int> MODE_ROW::prompt_of_step(int step_code) const {
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    if (prompts[i].step_code == step_code) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::span<const MODE_ROW> mode_table() {
  static const std::vector<MODE_ROW> rows = build_mode_table();
  return rows;
}

const MODE_ROW* find_mode(int mode) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

const MODE_ROW* find_mode_by_command(int command) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.menu_130_command == command || row.menu_131_command == command) {
      return &row;
    }
  }
  return nullptr;
}

const MODE_ROW* find_mode_by_slug(std::string_view slug) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.slug == slug) return &row;
  }
  return nullptr;
}

const MODE_ROW& required_mode(std::string_view slug) {
  const MODE_ROW* row = find_mode_by_slug(slug);
  if (row == nullptr) {
    throw std::logic_error("no calculation " + std::string(slug) +
                           " in the mode table");
  }
  return *row;
}

std::string mode_header(const MODE_ROW& row) {
  std::string header(fixed_text::mode_prefix_text);
  header += row.title;
  header += report_line_break;
  header += fixed_text::hint_text;
  header += report_line_break;
  header += report_line_break;
  return header;
}

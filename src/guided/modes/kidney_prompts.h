// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts of the kidney function calculations (KDIGO 2024, Japan,
// children, the UK, the workbench) and of the KFRE: each age prompt refuses
// what its equation cannot take and cautions outside the population its
// equation was made for; the cystatin C and the heights of the equations
// that hold only between some heights. The prompts of values read from a
// laboratory report are in laboratory_prompts.h.
#pragma once

#include "guided/mode_table.h"
#include "guided/modes/limits.h"
#include "guided/modes/prompts.h"

namespace modes {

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
// The bedside Schwartz equation was derived in children of 1 to 16 years.
inline constexpr PROMPT height_cm_bedside_schwartz = with_plausible(
    height_cm,
    PLAUSIBLE_RANGE{{70.0, true, 190.0, true},
                    "is outside the heights of children of 1 to 16 years the "
                    "bedside equation was derived in.",
                    "is outside the heights of children of 1 to 16 years the "
                    "bedside equation was derived in."});
// The KFRE was developed in adults.
inline constexpr PROMPT age_years_kfre = age_years_prompt(
    age_years_limit,
    adult_age("is below the adult population of the KFRE (18 years and "
              "over)."));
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
// Cystatin C where 0 means not measured: the rule of serum cystatin C, with
// 0 accepted and silent.
constexpr PROMPT cystatin_c_or_0(PROMPT prompt) {
  prompt.text = "Serum Cystatin C (mg/L, 0 = not measured)";
  prompt.step_code = 56;
  prompt.hard->range.low_included = true;
  prompt.plausible->zero_is_usual = true;
  return prompt;
}
inline constexpr PROMPT serum_cystatin_c_or_0 =
    cystatin_c_or_0(serum_cystatin_c);

}  // namespace modes

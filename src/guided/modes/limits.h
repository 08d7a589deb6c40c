// SPDX-License-Identifier: GPL-3.0-or-later
// The entry limits that prompts of several calculations share: hard limits,
// the extremes of real patients, outside which an entry is refused, and
// plausible ranges, where the usual patient of an equation lies, outside
// which a caution is given (sources on the product's reference page). The
// prompts that use them are in prompts.h, kidney_prompts.h and
// laboratory_prompts.h.
#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "guided/entry_limits.h"

namespace modes {

// The upper end of a range that has none.
inline constexpr double no_end = std::numeric_limits<double>::infinity();

// The hard limits of a height, a weight, an age, a serum creatinine in mg/dL
// and a haematocrit, each with the slip that a value beyond it suggests.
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
// The adult population of an equation, from 18 years; below it, the caution
// given.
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
// The usual serum creatinine by age, in each unit: the usual values run from a
// fifth below the lower reference limit of healthy children (CALIPER,
// Colantonio et al. 2012: birth to 14 days, 15 days to 2 years, 2 to 5, 5 to
// 12, 12 to 15 years, the lower of the two sexes), never below the floor of
// every age, to the creatinine that gives an eGFR of 5 mL/min/1.73 m² by the
// bedside Schwartz equation at the tallest usual height of the band (WHO +2 SD
// at its end): no child of the age has a higher one, even in kidney failure.
// From 15 years the lowest is 0.35 mg/dL (31 µmol/L), far below the adult
// reference limits, and from 18 the highest is the plausible range's of every
// age. The floor of every age, 0.1 mg/dL (9 µmol/L), is the lowest lower
// reference limit of any age (infants of 15 days to 2 years). Sources on the
// product's reference page.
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
// The values of the universal conversions: above 0, and below 100 g/dL
// (100,000 mg/dL) or 2 mol/L (2,000,000 µmol/L), beyond any substance
// dissolved in blood or urine (the most concentrated urine is about 1.4
// osmol/kg in all).
inline constexpr double most_mg_dl = 100000.0;
inline constexpr double most_umol_l = 2000000.0;
// The largest plasma proteins and their multimers weigh millions of g/mol.
inline constexpr double most_molecular_weight = 1e8;
// The urine output of the dosing modes, by time base: 0 is anuria. The
// usual flow runs from near-anuria to the polyuria of diabetes insipidus, the
// most 200 mL/min (288 L/day) in any time base.
constexpr ENTRY_RANGE usual_urine_flow{0.2, true, 15.0, true};
inline constexpr double most_urine_flow = 200.0;
// The adults of the JSN equations.
inline constexpr PLAUSIBLE_RANGE jsn_adult_age = adult_age(
    "is below the adult population of the JSN equation (18 years and over): "
    "for children use the Japanese Children mode.");
// What a value far outside a usual range that names no slip says.
inline constexpr std::string_view far_below = "is far below the usual range.";
inline constexpr std::string_view far_above = "is far above the usual range.";
// The KDIGO categories take an ACR of 0; the KFRE takes its logarithm.
inline constexpr std::string_view acr_logarithm =
    "the KFRE takes the logarithm: enter a value above 0, for a result below "
    "the detection limit the limit itself.";
// The usual albumin-to-creatinine ratio in each unit.
constexpr PLAUSIBLE_RANGE usual_acr_mg_g{
    {0.0, true, 10000.0, true},
    {},
    "is far above the usual range: check the unit."};
constexpr PLAUSIBLE_RANGE usual_acr_mg_mmol{
    {0.0, true, 1000.0, true},
    {},
    "is far above the usual range: was it entered in mg/g?"};

}  // namespace modes

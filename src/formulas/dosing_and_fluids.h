// SPDX-License-Identifier: GPL-3.0-or-later
// Everyday dosing and fluid arithmetic of pharmacies and wards: the
// carboplatin dose by the Calvert formula with the GFR capped at 125 mL/min,
// lean body weight (Janmahasatian), maintenance fluids (Holliday-Segar) and
// albumin-corrected calcium (Payne, and the common variant). The equations
// are plain functions of their inputs; nothing here checks an entry (the
// entry limits of the prompts keep the inputs in range) or replaces the
// protocol a chemotherapy dose is checked against.
#pragma once

#include <string_view>

#include "formulas/glomerular_filtration_rate.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/joined_text.h"

enum class DOSING_AND_FLUIDS_CALCULATION {
  carboplatin_calvert,
  lean_body_weight,
  holliday_segar,
  corrected_calcium,
};

// The units of the corrected calcium: calcium mg/dL with albumin g/dL, or
// calcium mmol/L with albumin g/L.
enum class CALCIUM_UNITS { mg_dl, mmol_l };

// What differs between the modes of the family: the calculation, and the
// units of the corrected calcium.
struct DOSING_AND_FLUIDS_PARAMETERS {
  DOSING_AND_FLUIDS_CALCULATION calculation;
  CALCIUM_UNITS calcium = CALCIUM_UNITS::mg_dl;
};

// The report's last line: the equation and its source in short (the
// product's reference page gives the full references).
inline constexpr std::string_view carboplatin_method =
    "Calvert formula, dose = AUC × (GFR + 25) (Calvert, J Clin Oncol 1989), "
    "GFR capped at 125 mL/min (FDA 2010)";
inline constexpr std::string_view lean_body_weight_method =
    "lean body weight of Janmahasatian (Clin Pharmacokinet 2005)";
inline constexpr std::string_view holliday_segar_method =
    "maintenance water of Holliday and Segar, 100/50/20 mL/kg a day, and the "
    "4-2-1 rule (Holliday, Pediatrics 1957)";
inline constexpr std::string_view payne_source =
    "albumin-adjusted calcium of Payne (Br Med J 1973)";
inline constexpr std::string_view calcium_mg_dl_variant =
    ", and the variant with 0.8 mg/dL per g/dL";
inline constexpr std::string_view calcium_mmol_l_variant =
    " in SI units, and the variant with 0.02 mmol/L per g/L";
inline constexpr std::string_view calcium_mg_dl_method =
    joined_text<payne_source, calcium_mg_dl_variant>;
inline constexpr std::string_view calcium_mmol_l_method =
    joined_text<payne_source, calcium_mmol_l_variant>;

// Calvert: dose (mg) = AUC (mg/mL·min) × (GFR + 25), the GFR (mL/min, not
// indexed) capped at 125 mL/min; the largest dose is AUC × 150.
inline constexpr double carboplatin_gfr_cap = 125.0;
double carboplatin_gfr_used(double gfr_ml_min);
double carboplatin_dose(double target_auc, double gfr_ml_min);

// Janmahasatian lean body weight (kg) from the weight (kg) and the body mass
// index (kg/m²).
double janmahasatian_lean_body_weight(SEX sex, double weight_kg, double bmi);

// Holliday-Segar maintenance water: mL/day by 100/50/20 mL/kg, and mL/h by
// the 4-2-1 rule.
double holliday_segar_per_day(double weight_kg);
double holliday_segar_per_hour(double weight_kg);

// Corrected calcium in the calcium's unit: Payne's, and the variant with the
// factor 0.8 (mg/dL per g/dL) or 0.02 (mmol/L per g/L).
double payne_corrected_calcium(double calcium, double albumin,
                               CALCIUM_UNITS units);
double variant_corrected_calcium(double calcium, double albumin,
                                 CALCIUM_UNITS units);

// Runs the calculation of the parameters on the record's inputs, stores the
// results, writes result_text and report_text, and returns the result (NaN
// when there is none).
double dosing_and_fluids_formula(const DOSING_AND_FLUIDS_PARAMETERS& parameters,
                                 FORMULA_CONTEXT& context,
                                 CALCULATION_RECORD& record);

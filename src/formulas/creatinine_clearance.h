// SPDX-License-Identifier: GPL-3.0-or-later
// Creatinine clearance by the Cockcroft-Gault equation: one operation for the
// four modes, driven by the parameters in the mode's row.
#pragma once

#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"

// The report's last line: the equation and its source in short (the
// product's reference page gives the full reference).
inline constexpr std::string_view cockcroft_gault_method =
    "Cockcroft-Gault equation (Cockcroft, Nephron 1976)";

// The Cockcroft-Gault equation: (140 − age) × weight × sex factor over the
// serum creatinine × creatinine factor. The mg/dL rows use the published 72;
// the µmol/L rows divide by the creatinine alone and fold 72 and the 88.4
// µmol/L per mg/dL into their sex factors (1.23 ≈ 88.4 / 72, 1.04 ≈ 0.85 × 88.4
// / 72).
struct CLEARANCE_PARAMETERS {
  double sex_factor;
  RECORD_SLOT serum_creatinine;
  double creatinine_factor;
  std::string_view normal_range;  // The report's last line.
};

inline constexpr std::string_view male_clearance_range =
    "(Normal Range : 97 - 137 (mL/min))";
inline constexpr std::string_view female_clearance_range =
    "(Normal Range : 88 - 128 (mL/min))";

// Returns the clearance.
double creatinine_clearance_formula(const CLEARANCE_PARAMETERS& parameters,
                                    FORMULA_CONTEXT& context,
                                    CALCULATION_RECORD& record);

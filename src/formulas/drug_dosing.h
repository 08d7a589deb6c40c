// SPDX-License-Identifier: GPL-3.0-or-later
// Drug dosing in kidney disease by the Giusti-Hayton-Tozer equation: one
// operation for the three modes, which differ only in the time base of the
// urine output.
#pragma once

#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"

// The report's last line: the equations and their sources in short (the
// product's reference page gives the full references).
inline constexpr std::string_view dosing_method =
    "creatinine clearance from a timed urine collection and the "
    "Giusti-Hayton dose adjustment (Giusti, Drug Intell Clin Pharm 1973; "
    "Tozer, J Pharmacokinet Biopharm 1974)";

// The urine output slot of a mode and the minutes of its time base; the
// per-minute mode multiplies by 1, which changes no value.
struct DOSING_PARAMETERS {
  RECORD_SLOT urine_output;
  double minutes;
};

// Returns the adjusted dose.
double drug_dosing_formula(const DOSING_PARAMETERS& parameters,
                           FORMULA_CONTEXT& context,
                           CALCULATION_RECORD& record);

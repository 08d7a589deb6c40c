// SPDX-License-Identifier: GPL-3.0-or-later
// Drug dosing in kidney disease by the Giusti-Hayton-Tozer equation: one
// operation for the three modes, which differ only in the time base of the
// urine output.
#pragma once

#include "model/calculation_record.h"
#include "model/formula_context.h"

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

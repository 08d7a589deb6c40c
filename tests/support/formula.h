// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a formula with its typed parameters on a fresh record, as the guided
// engine does at the end of a calculation, without the mode table: each test
// builds the parameters of the family it tests.
#pragma once

#include "model/calculation_record.h"
#include "model/formula_context.h"

// The record and the context of a formula run on entries written into a
// fresh record.
struct FORMULA_RUN {
  CALCULATION_RECORD record;
  FORMULA_CONTEXT context;
};

// `run_on_entries(kidney_risk_formula, parameters, [](CALCULATION_RECORD& r)
// { r.gfr = 60; ... })`.
template <typename FORMULA, typename PARAMETERS, typename ENTRIES>
FORMULA_RUN run_on_entries(FORMULA formula, const PARAMETERS& parameters,
                           ENTRIES write_entries) {
  FORMULA_RUN result;
  write_entries(result.record);
  formula(parameters, result.context, result.record);
  return result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The single entry from the guided engine into the formulas: runs the formula
// that a mode's parameters name on the record.
#pragma once

#include "model/calculation_record.h"
#include "model/formula_context.h"

struct MODE_ROW;

// What the formula made of the record: its scratch texts and the result it
// returned.
struct FORMULA_OUTCOME {
  FORMULA_CONTEXT context;
  FORMULA_RESULT result;
};

FORMULA_OUTCOME formula_dispatch(const MODE_ROW& row,
                                 CALCULATION_RECORD& record);

// SPDX-License-Identifier: GPL-3.0-or-later
// Kaup index of an infant or young child, classified by zone limits that
// depend on the age in months.
#pragma once

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/units.h"

struct KAUP_PARAMETERS {
  HEIGHT_ENTRY height;
};

// Returns the Kaup index.
double kaup_formula(const KAUP_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                    CALCULATION_RECORD& record);

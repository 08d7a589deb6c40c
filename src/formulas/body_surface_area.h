// SPDX-License-Identifier: GPL-3.0-or-later
// Body surface area by five published formulas and their mean, followed in
// the report by the universal body mass index block.
#pragma once

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/units.h"

struct BSA_PARAMETERS {
  HEIGHT_ENTRY height;
};

// Returns the mean of the five areas.
double bsa_formula(const BSA_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record);

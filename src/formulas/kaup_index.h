// SPDX-License-Identifier: GPL-3.0-or-later
// Kaup index of an infant or young child, classified by zone limits that
// depend on the age in months.
#pragma once

#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/units.h"

// The report's last line: the index and its source in short, and where its
// zone limits come from (the product's reference page gives the full
// reference).
inline constexpr std::string_view kaup_method =
    "Kaup index (Kaup, 1921) with the zone limits by age of Japanese "
    "child-care practice";

struct KAUP_PARAMETERS {
  HEIGHT_ENTRY height;
};

// Returns the Kaup index.
double kaup_formula(const KAUP_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                    CALCULATION_RECORD& record);

// SPDX-License-Identifier: GPL-3.0-or-later
// Unit conversions of weights, lengths and laboratory values: one operation
// for the molecular-weight modes (entered molecular weight) and the one-shot
// modes (one value from the input line), driven by the parameters in the
// mode's row. The same conversion serves the in-place conversion of a
// pending entry and the quick unit buttons.
#pragma once

#include <optional>
#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"

// Molecular weights in g/mol, stored in the record and shown in the report.
// mg/dL × 10000 / (g/mol) is µmol/L; mg/dL × 10 / (g/mol) is mmol/L.
inline constexpr double micromolar_scale = 10000.0;
inline constexpr double millimolar_scale = 10.0;
// The last line of the molecular-weight modes' reports: the conversion.
inline constexpr std::string_view molar_conversion_method =
    "µmol/L = mg/dL × 10000 ÷ molecular weight (g/mol)";
inline constexpr std::string_view molar_conversion_from_method =
    "mg/dL = µmol/L × molecular weight (g/mol) ÷ 10000";

// How the result R follows from the input x, left to right unless the first
// product alone overflows (then the division comes first). The molar
// conversions take the molecular weight MW from the record; IEEE products
// commute, so x × MW is the same number as MW × x.
enum class OPERATION {
  times_factor,  // x × factor
  over_factor,   // x ÷ factor
  to_molar,      // x × factor ÷ MW
  from_molar,    // x × MW ÷ factor
};

// One conversion. The molar ones report the molecular weight after the mode
// line and begin with a blank line; a result label adds a last line
// repeating the result.
struct CONVERSION_PARAMETERS {
  RECORD_SLOT input;
  OPERATION operation;
  double factor;
  std::optional<double> fixed_molecular_weight;
  std::string_view mode_name;
  std::string_view input_label;
  std::string_view input_unit;
  std::string_view result_label;
  std::string_view result_unit;
};

// The conversion of x, with the conversion's own molecular weight if it has
// one and the given one otherwise.
double convert(const CONVERSION_PARAMETERS& conversion, double x,
               double molecular_weight);

// Returns the converted value; an answer too large for a double is no
// result, with the reason in the context.
double conversion_formula(const CONVERSION_PARAMETERS& conversion,
                          FORMULA_CONTEXT& context, CALCULATION_RECORD& record);

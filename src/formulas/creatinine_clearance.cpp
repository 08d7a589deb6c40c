// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/creatinine_clearance.h"

#include <string>

#include "model/number_format.h"
#include "model/report_lines.h"

// Cockcroft & Gault 1976 in these modes' own order of evaluation, which
// their results depend on to the last bit; the kidney-function modes compute
// it in theirs (cockcroft_gault in formulas/kidney_function.cpp).
// No input is checked: a zero creatinine gives an infinite or NaN clearance
// and an age above 140 a negative one, shown as they are.
double creatinine_clearance_formula(const CLEARANCE_PARAMETERS& row,
                                    FORMULA_CONTEXT&,
                                    CALCULATION_RECORD& record) {
  const double numerator =
      (140.0 - record.age) * record.weight_kg * row.sex_factor;
  const double denominator =
      record.*row.serum_creatinine * row.creatinine_factor;
  record.creatinine_clearance = numerator / denominator;
  record.result_text = format_number(record.creatinine_clearance);
  record.report_text =
      labelled("Creatinine Clearance", record.result_text, "mL/min") +
      std::string(report_line_break) + std::string(report_line_break) +
      std::string(row.normal_range);
  return record.creatinine_clearance;
}

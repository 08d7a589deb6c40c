// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/creatinine_clearance.h"

#include <string>

#include "model/number_format.h"
#include "model/report_lines.h"

// The Cockcroft-Gault equation in these modes' own order of evaluation, which
// their results depend on to the last bit; the kidney-function modes compute
// it in theirs (cockcroft_gault in formulas/kidney_function.cpp).
// The formula checks no input: a zero creatinine gives an infinite or NaN
// clearance and an age above 140 a negative one, which the guided engine
// reports as "No result" (and the entry limits refuse before).
double creatinine_clearance_formula(const CLEARANCE_PARAMETERS& parameters,
                                    FORMULA_CONTEXT&,
                                    CALCULATION_RECORD& record) {
  const double numerator =
      (140.0 - record.age) * record.weight_kg * parameters.sex_factor;
  const double denominator =
      record.*parameters.serum_creatinine * parameters.creatinine_factor;
  record.creatinine_clearance = numerator / denominator;
  record.result_text = format_number(record.creatinine_clearance);
  record.report_text =
      labelled("Creatinine Clearance", record.result_text, "mL/min") +
      std::string(report_line_break) + std::string(report_line_break) +
      std::string(parameters.normal_range);
  return record.creatinine_clearance;
}

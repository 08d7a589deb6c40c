// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/unit_conversions.h"

#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

bool is_molar(OPERATION operation) {
  return operation == OPERATION::to_molar || operation == OPERATION::from_molar;
}

}  // namespace

double convert(const CONVERSION_PARAMETERS& row, double x,
               double molecular_weight) {
  if (row.fixed_molecular_weight)
    molecular_weight = *row.fixed_molecular_weight;
  switch (row.operation) {
    case OPERATION::times_factor:
      return x * row.factor;
    case OPERATION::over_factor:
      return x / row.factor;
    case OPERATION::to_molar:
      return x * row.factor / molecular_weight;
    case OPERATION::from_molar:
      return x * molecular_weight / row.factor;
  }
  return x;
}

// Nothing is checked: a molecular weight of 0 gives an infinite or NaN
// result, shown as it is. The result is not stored in the record.
double conversion_formula(const CONVERSION_PARAMETERS& row, FORMULA_CONTEXT&,
                          CALCULATION_RECORD& record) {
  if (row.fixed_molecular_weight) {
    record.molecular_weight = *row.fixed_molecular_weight;
  }
  const double x = record.*row.input;
  const double converted = convert(row, x, record.molecular_weight);
  record.result_text = format_number(converted);

  const std::string& result = record.result_text;
  const bool molar = is_molar(row.operation);
  const std::string line_break(report_line_break);
  std::string report = molar ? line_break : "";
  report += labelled("RESULT", result, row.result_unit) + line_break;
  report +=
      line_break + "Mode : " + std::string(row.mode_name) + " " + line_break;
  if (molar) {
    report += labelled("Molecular Weight",
                       format_number(record.molecular_weight), "g/mol") +
              line_break;
  }
  // The input and result labels bring their own separators.
  report += std::string(row.input_label) +
            with_unit(format_number(x), row.input_unit) + line_break;
  if (!row.result_label.empty()) {
    report += std::string(row.result_label) +
              with_unit(result, row.result_unit) + line_break;
  }
  record.report_text = report;
  return converted;
}

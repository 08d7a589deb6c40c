// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/unit_conversions.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

bool is_molar(OPERATION operation) {
  return operation == OPERATION::to_molar || operation == OPERATION::from_molar;
}

}  // namespace

// Each conversion multiplies and divides once. Multiplying first keeps the
// usual rounding; where that product alone is too large for a double, the
// division comes first, so that only an answer too large overflows
// (1e307 µmol/L of creatinine is 1.13e305 mg/dL, though 1e307 × 113.118 is
// beyond any double). Both factors of a molar conversion are at least 1, so
// dividing first never loses an answer to underflow.
double convert(const CONVERSION_PARAMETERS& conversion, double x,
               double molecular_weight) {
  if (conversion.fixed_molecular_weight)
    molecular_weight = *conversion.fixed_molecular_weight;
  const auto times_then_over = [x](double times, double over) {
    const double product = x * times;
    return std::isinf(product) && !std::isinf(x) ? x / over * times
                                                 : product / over;
  };
  switch (conversion.operation) {
    case OPERATION::times_factor:
      return x * conversion.factor;
    case OPERATION::over_factor:
      return x / conversion.factor;
    case OPERATION::to_molar:
      return times_then_over(conversion.factor, molecular_weight);
    case OPERATION::from_molar:
      return times_then_over(molecular_weight, conversion.factor);
  }
  return x;
}

// The entries are not checked here: a molecular weight of 0 gives an
// infinite or NaN result. The result is not stored in the record. An answer
// too large for a double gives no result, and the reason names the value (and
// an entered molecular weight) that led to it.
double conversion_formula(const CONVERSION_PARAMETERS& conversion,
                          FORMULA_CONTEXT& context,
                          CALCULATION_RECORD& record) {
  if (conversion.fixed_molecular_weight) {
    record.molecular_weight = *conversion.fixed_molecular_weight;
  }
  const double x = record.*conversion.input;
  const double converted = convert(conversion, x, record.molecular_weight);
  record.result_text = format_number(converted);
  if (std::isinf(converted)) {
    context.no_result =
        format_number(x) + " " + std::string(conversion.input_unit);
    if (is_molar(conversion.operation) && !conversion.fixed_molecular_weight) {
      context.no_result += " at a molecular weight of " +
                           format_number(record.molecular_weight) + " g/mol";
    }
    context.no_result += " is more than " +
                         format_number(std::numeric_limits<double>::max()) +
                         " " + std::string(conversion.result_unit) +
                         ", the largest number this calculator shows.";
  }

  const std::string& result = record.result_text;
  const bool molar = is_molar(conversion.operation);
  const std::string line_break(report_line_break);
  std::string report = molar ? line_break : "";
  report += labelled("RESULT", result, conversion.result_unit) + line_break;
  report += line_break + "Mode : " + std::string(conversion.mode_name) + " " +
            line_break;
  if (molar) {
    report += labelled("Molecular Weight",
                       format_number(record.molecular_weight), "g/mol") +
              line_break;
  }
  // The input and result labels bring their own separators.
  report += std::string(conversion.input_label) +
            with_unit(format_number(x), conversion.input_unit) + line_break;
  if (!conversion.result_label.empty()) {
    report += std::string(conversion.result_label) +
              with_unit(result, conversion.result_unit) + line_break;
  }
  record.report_text = report;
  return converted;
}

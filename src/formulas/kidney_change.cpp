// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_change.h"

#include <string>

#include "formulas/kidney_function.h"
#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

// The practice points of change_method: a change in eGFR of more than 20 %
// exceeds the expected variability; after starting a haemodynamically active
// therapy a fall of more than 30 % does; a doubling of the ACR exceeds
// laboratory variability.
constexpr double variability_percent = 20.0;
constexpr double on_therapy_percent = 30.0;
constexpr double acr_doubling = 2.0;

constexpr std::string_view within =
    "within 20 %: inside the expected variability (KDIGO 2024 PP 2.1.3)";
constexpr std::string_view fall =
    "fall of more than 20 %: beyond the expected variability; warrants "
    "evaluation (KDIGO 2024 PP 2.1.3)";
constexpr std::string_view rise =
    "rise of more than 20 %: beyond the expected variability; warrants "
    "evaluation (KDIGO 2024 PP 2.1.3)";
constexpr std::string_view fall_on_therapy =
    "fall of up to 30 % after starting a RAS inhibitor, SGLT2 inhibitor or "
    "MRA: inside the expected variability (KDIGO 2024 PP 2.1.4)";
constexpr std::string_view large_fall_on_therapy =
    "fall of more than 30 % after starting a RAS inhibitor, SGLT2 inhibitor "
    "or MRA: beyond the expected variability; warrants evaluation (KDIGO "
    "2024 PP 2.1.4)";

// A value as the report shows it, six significant digits: every threshold
// is decided on it, as the GFR category is.
double shown(double value) {
  return parse_number(format_number(value));
}

// "G3a" of "G3a (mildly to moderately decreased)".
std::string_view short_code(std::string_view category) {
  return category.substr(0, category.find(' '));
}

// "G3b at both tests" or "from G3a to G3b".
std::string between(std::string_view before, std::string_view after) {
  if (before == after) return std::string(before) + " at both tests";
  return "from " + std::string(before) + " to " + std::string(after);
}

std::string albuminuria_code(double acr, LAB_UNITS units) {
  std::string code(1, 'A');
  code += std::to_string(albuminuria_category(acr, units));
  return code;
}

}  // namespace

double egfr_percent_change(double previous, double current) {
  return (current - previous) / previous * 100.0;
}

std::string_view egfr_change_text(double shown_percent, bool therapy_started) {
  if (therapy_started && shown_percent < 0.0) {
    return shown_percent < -on_therapy_percent ? large_fall_on_therapy
                                               : fall_on_therapy;
  }
  if (shown_percent < -variability_percent) return fall;
  if (shown_percent > variability_percent) return rise;
  return within;
}

std::string_view acr_change_text(double shown_ratio) {
  if (shown_ratio >= acr_doubling) {
    return "doubled or more: beyond laboratory variability; warrants "
           "evaluation (KDIGO 2024 PP 2.1.5)";
  }
  return "less than a doubling (KDIGO 2024 PP 2.1.5 names a doubling as "
         "beyond laboratory variability)";
}

double kidney_change_formula(const KIDNEY_CHANGE_PARAMETERS& parameters,
                             FORMULA_CONTEXT& /*context*/,
                             CALCULATION_RECORD& record) {
  const bool therapy = record.therapy_started == 2.0;
  const double difference = record.current_gfr - record.previous_gfr;
  record.gfr_change_percent =
      egfr_percent_change(record.previous_gfr, record.current_gfr);
  const double percent = record.gfr_change_percent;
  std::string report =
      kidney_report_line("Difference in eGFR", difference, "mL/min/1.73m²") +
      kidney_report_line("Change in eGFR", percent, "%") +
      kidney_report_line("Threshold for a fall (KDIGO 2024)",
                         therapy ? on_therapy_percent : variability_percent,
                         "%") +
      kidney_report_line("Threshold for a rise (KDIGO 2024)",
                         variability_percent, "%") +
      kidney_text_line("eGFR change",
                       egfr_change_text(shown(percent), therapy)) +
      kidney_text_line(
          "GFR category",
          between(short_code(kdigo_gfr_category(record.previous_gfr)),
                  short_code(kdigo_gfr_category(record.current_gfr))));
  if (record.previous_acr > 0.0 && record.current_acr > 0.0) {
    record.acr_ratio = record.current_acr / record.previous_acr;
    report +=
        kidney_text_line("ACR ratio (current / previous)",
                         format_number(record.acr_ratio)) +
        kidney_text_line("ACR change",
                         acr_change_text(shown(record.acr_ratio))) +
        kidney_text_line(
            "Albuminuria category",
            between(albuminuria_code(record.previous_acr, parameters.units),
                    albuminuria_code(record.current_acr, parameters.units)));
  } else {
    record.acr_ratio = 0.0;
    report += kidney_text_line("ACR ratio (current / previous)",
                               "not assessed (ACR not measured at both tests)");
  }
  record.result_text = format_number(percent);
  record.report_text = report + std::string(report_line_break);
  return percent;
}

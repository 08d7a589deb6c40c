// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/drug_dosing.h"

#include <cmath>
#include <string>

#include "formulas/body_surface_area.h"
#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

constexpr double reference_surface_m2 = 1.73;
constexpr double normal_clearance = 100.0;  // mL/min
constexpr double percent = 100.0;

// The measured clearance, urine creatinine × urine volume over serum
// creatinine × time, normalised to 1.73 m² by DuBois's body surface area
// (formulas/body_surface_area.h). The factors are
// multiplied in a fixed order so that the three modes agree to the last bit;
// that order is why the area is written out here rather than taken from
// dubois_body_surface_area.
double measured_clearance(const DOSING_PARAMETERS& parameters,
                          const CALCULATION_RECORD& record) {
  const double numerator = record.*parameters.urine_output *
                           record.urine_creatinine_mg_dl * reference_surface_m2;
  const double denominator =
      std::pow(record.weight_kg, dubois_weight_exponent) *
      record.serum_creatinine_mg_dl *
      std::pow(record.height_cm, dubois_height_exponent) * dubois_coefficient *
      parameters.minutes;
  return numerator / denominator;
}

}  // namespace

// The Giusti-Hayton dose adjustment (dosing_method): the factor Q = 1 − fe × (1
// − CCr / normal CCr), fe the fraction of the drug excreted unchanged. The dose
// is multiplied by Q or the interval divided by it. A clearance at or above
// normal gives Q = 1: the equation says nothing about raising a dose. With Q =
// 0 (anuria and a drug excreted only unchanged) no dose is possible.
double drug_dosing_formula(const DOSING_PARAMETERS& parameters,
                           FORMULA_CONTEXT& context,
                           CALCULATION_RECORD& record) {
  record.creatinine_clearance = measured_clearance(parameters, record);
  const bool at_least_normal = record.creatinine_clearance >= normal_clearance;
  const double lost_function =
      at_least_normal ? 0.0
                      : 1.0 - record.creatinine_clearance / normal_clearance;
  const double excreted_fraction = record.free_drug_excretion_percent / percent;
  const double adjustment = 1.0 - lost_function * excreted_fraction;
  record.adjusted_interval = record.normal_interval / adjustment;
  record.adjusted_dose = record.normal_dose * adjustment;
  if (!(adjustment > 0.0)) {
    context.no_result =
        "the dose adjustment factor is 0: with no urine output, a drug that "
        "is excreted only unchanged is not eliminated.";
  }
  if (at_least_normal) {
    context.cautions.emplace_back(
        "No adjustment for kidney function: the clearance is at or above "
        "normal. Augmented clearance may need higher doses of some drugs: use "
        "drug-specific guidance.");
  }
  context.notes.emplace_back(
      "Use the adjusted dose at the normal interval, or the normal dose at the "
      "adjusted interval, not both.");

  record.result_text = format_number(record.adjusted_dose);
  const std::string line_break(report_line_break);
  record.report_text =
      "Creatinine Clearance : " + format_number(record.creatinine_clearance) +
      line_break + "Adjusted drug dosage for patients : " + record.result_text +
      line_break + "Adjusted drug dosing interval for patients : " +
      format_number(record.adjusted_interval) + line_break + line_break +
      "Drug dosage for normal kidney patients : " +
      format_number(record.normal_dose) + line_break +
      "Dosing interval for normal kidney patients : " +
      format_number(record.normal_interval) + line_break;
  return record.adjusted_dose;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/dosing_and_fluids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "formulas/body_mass_index.h"
#include "formulas/kidney_function.h"
#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/units.h"

// The Calvert formula (carboplatin_method): dose = AUC × (GFR + 25), 25 mL/min
// being the clearance outside the kidney. The cap at 125 mL/min is the FDA's,
// applied to every GFR, measured or estimated.
double carboplatin_gfr_used(double gfr_ml_min) {
  return std::min(gfr_ml_min, carboplatin_gfr_cap);
}

double carboplatin_dose(double target_auc, double gfr_ml_min) {
  return target_auc * (carboplatin_gfr_used(gfr_ml_min) + 25.0);
}

// lean_body_weight_method: 9270 × W ÷ (6680 + 216 × BMI) for men, ÷ (8780 + 244
// × BMI) for women.
double janmahasatian_lean_body_weight(SEX sex, double weight_kg, double bmi) {
  return sex == SEX::female ? 9270.0 * weight_kg / (8780.0 + 244.0 * bmi)
                            : 9270.0 * weight_kg / (6680.0 + 216.0 * bmi);
}

// holliday_segar_method: 100 mL/kg a day for the first 10 kg, 50 for the next
// 10, 20 for each kg beyond 20; the 4-2-1 rule is its bedside hourly form.
double holliday_segar_per_day(double weight_kg) {
  if (weight_kg <= 10.0) return 100.0 * weight_kg;
  if (weight_kg <= 20.0) return 1000.0 + 50.0 * (weight_kg - 10.0);
  return 1500.0 + 20.0 * (weight_kg - 20.0);
}

double holliday_segar_per_hour(double weight_kg) {
  if (weight_kg <= 10.0) return 4.0 * weight_kg;
  if (weight_kg <= 20.0) return 40.0 + 2.0 * (weight_kg - 10.0);
  return 60.0 + (weight_kg - 20.0);
}

// payne_source: calcium − albumin + 4.0 (mg/100 mL and g/100 mL); in SI the
// same slope, 1 mg/dL per g/dL, is 1 ÷ 40.08 mmol/L per g/L (calcium 40.08
// g/mol).
double payne_corrected_calcium(double calcium, double albumin,
                               CALCIUM_UNITS units) {
  if (units == CALCIUM_UNITS::mmol_l) return calcium + (40.0 - albumin) / 40.08;
  return calcium - albumin + 4.0;
}

double variant_corrected_calcium(double calcium, double albumin,
                                 CALCIUM_UNITS units) {
  if (units == CALCIUM_UNITS::mmol_l) return calcium + 0.02 * (40.0 - albumin);
  return calcium + 0.8 * (4.0 - albumin);
}

namespace {

constexpr std::string_view carboplatin_check =
    "Chemotherapy dose: check it against the protocol, and have it checked "
    "independently by a second person, before it is prescribed or prepared.";
constexpr std::string_view carboplatin_gfr_note =
    "The GFR is taken in mL/min for the patient's own body (never per 1.73 "
    "m²) and capped at 125 mL/min, measured or estimated.";

// Holliday and Segar's scheme starts after the newborn period: in the first
// days of life fluid needs rise from about 60 mL/kg a day.
constexpr std::string_view holliday_segar_newborns =
    "Not for newborns in the first days of life, whose fluid needs differ "
    "(Holliday and Segar drew the scheme for children beyond the newborn "
    "period).";

// The derivation data of Janmahasatian's index set.
constexpr double lowest_derivation_bmi = 17.1;
constexpr double highest_derivation_bmi = 69.9;
constexpr double lightest_derivation_kg = 40.7;
constexpr double heaviest_derivation_kg = 216.5;

double finish(double result, CALCULATION_RECORD& record, std::string report) {
  record.result_text = format_number(result);
  record.report_text = std::move(report) + std::string(report_line_break);
  return result;
}

double carboplatin(FORMULA_CONTEXT& context, CALCULATION_RECORD& record) {
  const double gfr = record.gfr_not_indexed;
  record.gfr_used = carboplatin_gfr_used(gfr);
  record.carboplatin_dose = carboplatin_dose(record.target_auc, gfr);
  record.carboplatin_maximum_dose =
      record.target_auc * (carboplatin_gfr_cap + 25.0);
  if (gfr > carboplatin_gfr_cap) {
    context.cautions.push_back(
        "The GFR entered (" + format_number(gfr) +
        " mL/min) is above 125 mL/min: the dose uses 125 mL/min, the cap the "
        "FDA recommends when GFR is estimated from IDMS-standardised "
        "creatinine.");
  }
  context.notes.emplace_back(carboplatin_check);
  context.notes.emplace_back(carboplatin_gfr_note);
  return finish(
      record.carboplatin_dose, record,
      kidney_report_line("GFR used (capped at 125)", record.gfr_used,
                         "mL/min") +
          kidney_report_line("Carboplatin Dose", record.carboplatin_dose, 0,
                             "mg") +
          kidney_report_line("Maximum Dose (AUC × 150)",
                             record.carboplatin_maximum_dose, 0, "mg"));
}

double lean_body_weight(FORMULA_CONTEXT& context, CALCULATION_RECORD& record) {
  record.bmi = body_mass_index(HEIGHT_ENTRY::centimetres, record);
  record.lean_body_weight = janmahasatian_lean_body_weight(
      sex_of(record), record.weight_kg, record.bmi);
  const bool bmi_outside =
      record.bmi < lowest_derivation_bmi || record.bmi > highest_derivation_bmi;
  const bool weight_outside = record.weight_kg < lightest_derivation_kg ||
                              record.weight_kg > heaviest_derivation_kg;
  if (bmi_outside || weight_outside) {
    const std::string subject = bmi_outside && weight_outside
                                    ? "The BMI and the weight are"
                                : bmi_outside ? "The BMI is"
                                              : "The weight is";
    context.cautions.push_back(
        subject +
        " outside the range in which the equation was derived (17.1 to 69.9 "
        "kg/m²; 40.7 to 216.5 kg).");
  }
  return finish(record.lean_body_weight, record,
                kidney_report_line("BMI", record.bmi, 1, "kg/m²") +
                    kidney_report_line("Lean Body Weight (Janmahasatian)",
                                       record.lean_body_weight, 1, "kg"));
}

double maintenance_fluids(FORMULA_CONTEXT& context,
                          CALCULATION_RECORD& record) {
  record.fluid_per_hour = holliday_segar_per_hour(record.weight_kg);
  record.fluid_per_day = holliday_segar_per_day(record.weight_kg);
  context.notes.emplace_back(holliday_segar_newborns);
  return finish(record.fluid_per_hour, record,
                kidney_report_line("Maintenance Fluid, 4-2-1 Rule",
                                   record.fluid_per_hour, 1, "mL/h") +
                    kidney_report_line("Maintenance Fluid, 100/50/20 Rule",
                                       record.fluid_per_day, 0, "mL/day") +
                    kidney_report_line("100/50/20 Rule as Hourly Rate",
                                       record.fluid_per_day / 24.0, 1, "mL/h"));
}

double corrected_calcium(CALCIUM_UNITS units, CALCULATION_RECORD& record) {
  const bool mmol = units == CALCIUM_UNITS::mmol_l;
  const std::string_view unit = mmol ? "mmol/L" : "mg/dL";
  record.corrected_calcium = payne_corrected_calcium(
      record.serum_calcium, record.serum_albumin, units);
  record.corrected_calcium_variant = variant_corrected_calcium(
      record.serum_calcium, record.serum_albumin, units);
  // Read as laboratories report calcium: 0.01 mmol/L, 0.1 mg/dL.
  const int decimals = mmol ? 2 : 1;
  return finish(
      record.corrected_calcium, record,
      kidney_report_line("Corrected Calcium (Payne 1973)",
                         record.corrected_calcium, decimals, unit) +
          kidney_report_line(mmol ? "Corrected Calcium (0.02 factor)"
                                  : "Corrected Calcium (0.8 factor)",
                             record.corrected_calcium_variant, decimals, unit));
}

}  // namespace

double dosing_and_fluids_formula(const DOSING_AND_FLUIDS_PARAMETERS& parameters,
                                 FORMULA_CONTEXT& context,
                                 CALCULATION_RECORD& record) {
  switch (parameters.calculation) {
    case DOSING_AND_FLUIDS_CALCULATION::carboplatin_calvert:
      return carboplatin(context, record);
    case DOSING_AND_FLUIDS_CALCULATION::lean_body_weight:
      return lean_body_weight(context, record);
    case DOSING_AND_FLUIDS_CALCULATION::holliday_segar:
      return maintenance_fluids(context, record);
    case DOSING_AND_FLUIDS_CALCULATION::corrected_calcium:
      return corrected_calcium(parameters.calcium, record);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

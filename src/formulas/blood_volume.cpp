// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/blood_volume.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/sex.h"
#include "model/units.h"

namespace {

// Nadler's equation (blood_volume_method), with the height in inches and the
// weight in pounds, in millilitres: factor × H³ + factor × W + constant.
struct NADLER_SEX {
  double height_cubed_factor;
  double weight_factor;
  double constant;
  std::string_view sex_line;
};

constexpr NADLER_SEX nadler_male{0.006012, 14.6, 604.0, "Sex : Male"};
constexpr NADLER_SEX nadler_female{0.005835, 15.0, 183.0, "Sex : Female"};

const NADLER_SEX& nadler_sex(SEX sex) {
  return sex == SEX::female ? nadler_female : nadler_male;
}

}  // namespace

void convert_from_metric(CALCULATION_RECORD& record) {
  record.weight_lb = record.weight_kg / kilograms_per_pound;
  record.height_in = record.height_cm / centimetres_per_inch;
}

void join_feet_and_inches(CALCULATION_RECORD& record) {
  record.height_in = record.height_ft * inches_per_foot + record.height_in;
}

// The volume is not stored in the record; only its text is kept.
double blood_volume_formula(const BLOOD_VOLUME_PARAMETERS& parameters,
                            FORMULA_CONTEXT&, CALCULATION_RECORD& record) {
  parameters.set_inches_and_pounds(record);
  const NADLER_SEX& sex = nadler_sex(sex_of(record));
  const double volume =
      std::pow(record.height_in, 3) * sex.height_cubed_factor +
      record.weight_lb * sex.weight_factor + sex.constant;

  const std::string line_break(report_line_break);
  record.result_text = format_number(volume);
  record.report_text =
      labelled("Estimated Blood Volume", record.result_text, "milliliters") +
      line_break + line_break + std::string(sex.sex_line) + line_break +
      labelled("Height", format_number(record.*parameters.shown_height),
               parameters.height_unit) +
      line_break +
      labelled("Weight", format_number(record.*parameters.shown_weight),
               parameters.weight_unit);
  return volume;
}

namespace {

// A code outside the table (the guided engine admits none) has no known
// volume: NaN, rather than the volume of an earlier calculation.
constexpr PATIENT_TYPE unknown_patient_type{
    0.0, 0.0, "", std::numeric_limits<double>::quiet_NaN()};

const PATIENT_TYPE& patient_type(double code) {
  for (const PATIENT_TYPE& type : patient_types) {
    if (type.code == code) return type;
  }
  return unknown_patient_type;
}

constexpr double weight_unit_pounds = 1.0;

}  // namespace

// The loss that lowers the haematocrit from its initial to its lowest
// allowable value, from the estimated volume: (Hi − Hl) × EBV / Hi. The
// haematocrits may be percentages or fractions; only their ratio counts.
double allowable_blood_loss_formula(const BLOOD_LOSS_PARAMETERS&,
                                    FORMULA_CONTEXT&,
                                    CALCULATION_RECORD& record) {
  const PATIENT_TYPE& type = patient_type(record.patient_type);
  record.blood_volume_per_kg = type.blood_volume_per_kg;
  const bool pounds = record.weight_unit == weight_unit_pounds;
  record.weight_kg = pounds ? record.weight_entered * kilograms_per_pound
                            : record.weight_entered;
  const std::string weight_line =
      labelled("Weight", format_number(record.weight_entered),
               pounds ? "pounds" : "kilograms");
  record.estimated_blood_volume = record.blood_volume_per_kg * record.weight_kg;
  record.allowable_blood_loss = (record.initial_hct - record.lowest_hct) *
                                record.estimated_blood_volume /
                                record.initial_hct;

  const std::string line_break(report_line_break);
  record.result_text = format_number(record.allowable_blood_loss);
  record.report_text =
      labelled("Allowable Blood Loss", record.result_text, "mL") + line_break +
      line_break + "Patient's Type : " + std::string(type.name) + line_break +
      weight_line + line_break +
      "Patient's Initial HCT : " + format_number(record.initial_hct) +
      line_break +
      "Patient's Allowable Lowest HCT : " + format_number(record.lowest_hct) +
      line_break +
      labelled("Estimated Blood Volume",
               format_number(record.estimated_blood_volume), "mL");
  return record.allowable_blood_loss;
}

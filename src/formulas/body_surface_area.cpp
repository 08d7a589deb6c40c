// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/body_surface_area.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "formulas/body_mass_index.h"
#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/units.h"

namespace {

using R = CALCULATION_RECORD;

// The formulas of the form (height ^ a × coefficient) × weight ^ b, with the
// height in centimetres divided by the row's scale (1 keeps centimetres and
// changes no value) and the weight in kilograms. The sources of the five
// formulas are those of bsa_method.
struct POWER_LAW_FORMULA {
  RECORD_SLOT area;
  double height_scale;
  double height_exponent;
  double coefficient;
  double weight_exponent;
};

constexpr std::array power_law_formulas{
    // DuBois's formula, on the height in metres: 0.007184 × 100 ^ 0.725
    // is 0.20247. This form is the body surface area mode's own and gives
    // other last bits than dubois_body_surface_area, so it stays beside it.
    POWER_LAW_FORMULA{&R::bsa_dubois, 100.0, 0.725, 0.20247, 0.425},
    // Gehan and George's formula.
    POWER_LAW_FORMULA{&R::bsa_gehan_george, 1.0, 0.42246, 0.0235, 0.51456},
    // Haycock's formula.
    POWER_LAW_FORMULA{&R::bsa_haycock, 1.0, 0.3964, 0.024265, 0.5378},
};

// Boyd's formula, on the weight in grams; its exponent falls with the weight.
double boyd_area(double height_cm, double weight_kg) {
  const double grams = weight_kg * 1000.0;
  return std::pow(grams, 0.7285 - 0.0188 * std::log10(grams)) *
         (std::pow(height_cm, 0.3) * 0.0003207);
}

// Mosteller's formula.
double mosteller_area(double height_cm, double weight_kg) {
  return std::sqrt(height_cm * weight_kg / 3600.0);
}

// Sets the five areas and their mean from height_cm and weight_kg. The mean
// sums in a fixed order, so that it agrees to the last bit wherever computed.
void set_areas(CALCULATION_RECORD& record) {
  const double height = record.height_cm;
  const double weight = record.weight_kg;
  record.bsa_boyd = boyd_area(height, weight);
  for (const POWER_LAW_FORMULA& formula : power_law_formulas) {
    record.*formula.area =
        std::pow(height / formula.height_scale, formula.height_exponent) *
        formula.coefficient * std::pow(weight, formula.weight_exponent);
  }
  record.bsa_mosteller = mosteller_area(height, weight);
  record.bsa_average =
      ((((record.bsa_dubois + record.bsa_boyd) + record.bsa_gehan_george) +
        record.bsa_haycock) +
       record.bsa_mosteller) /
      5.0;
}

struct AREA_LINE {
  std::string_view label;
  RECORD_SLOT area;
};

constexpr std::array area_lines{
    AREA_LINE{"BOYD FORMULA", &R::bsa_boyd},
    AREA_LINE{"DUBOIS AND DUBOIS FORMULA", &R::bsa_dubois},
    AREA_LINE{"GEHAN AND GEORGE FORMULA", &R::bsa_gehan_george},
    AREA_LINE{"HAYCOCK FORMULA", &R::bsa_haycock},
    AREA_LINE{"MOSTELLER FORMULA", &R::bsa_mosteller},
};

std::string area_block(const CALCULATION_RECORD& record) {
  const std::string line_break(report_line_break);
  constexpr std::string_view unit = "square meters";
  const std::string average = format_number(record.bsa_average);
  std::string block = labelled("Estimated Body Surface Area", average, unit) +
                      line_break + line_break;
  for (const AREA_LINE& line : area_lines) {
    block += labelled(line.label, format_number(record.*line.area), unit);
    block += line_break;
  }
  block += line_break + labelled("AVERAGE VALUE", average, unit) + line_break +
           line_break;
  return block;
}

// The areas from the metric slots, then the universal BMI from the height
// entry given (centimetres, or the whole height in inches), its block
// following the areas in the report.
void body_surface_area(FORMULA_CONTEXT& context, CALCULATION_RECORD& record,
                       HEIGHT_ENTRY bmi_height, std::string_view limit_unit) {
  set_areas(record);
  record.result_text = format_number(record.bsa_average);
  record.report_text = area_block(record);
  compute_universal_bmi(record, bmi_height);
  classify_universal_bmi(context, record);
  record.report_text += universal_bmi_block(context, record, limit_unit);
}

}  // namespace

// Feet and inches become the whole height in inches, which replaces the
// entered inches part; from inches and pounds the metric height and weight
// are stored for the areas, and the BMI is computed from the inches and
// pounds.
double dubois_body_surface_area(double weight_kg, double height_cm) {
  return dubois_coefficient * std::pow(weight_kg, dubois_weight_exponent) *
         std::pow(height_cm, dubois_height_exponent);
}

double bsa_formula(const BSA_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record) {
  switch (parameters.height) {
    case HEIGHT_ENTRY::centimetres:
      body_surface_area(context, record, HEIGHT_ENTRY::centimetres, "kg");
      break;
    case HEIGHT_ENTRY::feet_and_inches:
      record.height_in = record.height_ft * inches_per_foot + record.height_in;
      [[fallthrough]];
    case HEIGHT_ENTRY::inches:
      record.height_cm = record.height_in * centimetres_per_inch;
      record.weight_kg = record.weight_lb * kilograms_per_pound;
      body_surface_area(context, record, HEIGHT_ENTRY::inches, "lbs");
      break;
  }
  return record.bsa_average;
}

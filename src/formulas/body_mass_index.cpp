// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/body_mass_index.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/units.h"

namespace {

// BMI prime (bmi_prime_source) is the BMI over 25, the upper limit of normal
// weight.
constexpr double bmi_prime_divisor = 25.0;
constexpr double no_limit = std::numeric_limits<double>::infinity();

// The weight slot and unit of a BMI calculation. The imperial BMI is pounds
// per square inch times 703, the customary rounded factor to kg/m²; the
// metric factor 1 changes no value, so both share one evaluation order.
struct WEIGHT_UNIT {
  RECORD_SLOT weight;
  double factor;
  std::string_view limit_unit;
};

constexpr WEIGHT_UNIT kilograms{&CALCULATION_RECORD::weight_kg, 1.0, "kg"};
constexpr WEIGHT_UNIT pounds{&CALCULATION_RECORD::weight_lb, 703.0, "lbs"};

// A zone holds the values from its lower limit (included) up to its upper
// limit (excluded); the first zone has no lower limit and the last no upper
// limit, so an infinite value lies in the last zone. A NaN fails every
// comparison and lies in no zone. Where a zone has limit slots, they receive
// the body weights at which the measured height reaches its limits; a limit
// shared by two zones names the same slot in both (except the last zone's,
// which has a slot of its own holding the same weight).
struct BMI_ZONE {
  std::string_view text;
  double lower;
  double upper;
  RECORD_SLOT lower_weight = nullptr;
  RECORD_SLOT upper_weight = nullptr;
};

using R = CALCULATION_RECORD;

// The cut-offs of the World Health Organization (bmi_universal_method: 16,
// 18.5, 25, 30, 35, 40) with the further limit 15 for very severe underweight.
constexpr std::array universal_zones{
    BMI_ZONE{"very severely underweight zone", -no_limit, 15.0, nullptr,
             &R::very_severely_underweight_upper},
    BMI_ZONE{"severely underweight zone", 15.0, 16.0,
             &R::very_severely_underweight_upper,
             &R::severely_underweight_upper},
    BMI_ZONE{"underweight zone", 16.0, 18.5, &R::severely_underweight_upper,
             &R::underweight_upper},
    BMI_ZONE{"normal weight zone", 18.5, 25.0, &R::underweight_upper,
             &R::normal_weight_upper},
    BMI_ZONE{"overweight zone", 25.0, 30.0, &R::normal_weight_upper,
             &R::overweight_upper},
    BMI_ZONE{"moderately obese zone", 30.0, 35.0, &R::overweight_upper,
             &R::moderately_obese_upper},
    BMI_ZONE{"severely obese zone", 35.0, 40.0, &R::moderately_obese_upper,
             &R::severely_obese_upper},
    BMI_ZONE{"very severely obese zone", 40.0, no_limit,
             &R::very_severely_obese_lower, nullptr},
};

// The classification of the Japan Society for the Study of Obesity
// (bmi_japan_method).
constexpr std::array japanese_zones{
    BMI_ZONE{"low weight zone", -no_limit, 18.5, nullptr, &R::low_weight_upper},
    BMI_ZONE{"normal weight zone", 18.5, 25.0, &R::low_weight_upper,
             &R::normal_weight_upper},
    BMI_ZONE{"obese level 1 zone", 25.0, 30.0, &R::normal_weight_upper,
             &R::obese_level_1_upper},
    BMI_ZONE{"obese level 2 zone", 30.0, 35.0, &R::obese_level_1_upper,
             &R::obese_level_2_upper},
    BMI_ZONE{"obese level 3 zone", 35.0, 40.0, &R::obese_level_2_upper,
             &R::obese_level_3_upper},
    BMI_ZONE{"obese level 4 zone", 40.0, no_limit, &R::obese_level_4_lower,
             nullptr},
};

// The universal BMI limits over 25, written out as compared: 18.5 / 25 is
// 0.74 and 16 / 25 is 0.64, but the quotients are not computed at run time.
constexpr std::array bmi_prime_zones{
    BMI_ZONE{"very severely underweight zone", -no_limit, 0.6},
    BMI_ZONE{"severely underweight zone", 0.6, 0.64},
    BMI_ZONE{"underweight zone", 0.64, 0.74},
    BMI_ZONE{"normal weight zone", 0.74, 1.0},
    BMI_ZONE{"overweight zone", 1.0, 1.2},
    BMI_ZONE{"moderately obese zone", 1.2, 1.4},
    BMI_ZONE{"severely obese zone", 1.4, 1.6},
    BMI_ZONE{"very severely obese zone", 1.6, no_limit},
};

using ZONE_TABLE = std::span<const BMI_ZONE>;

bool holds(const BMI_ZONE& zone, double value) {
  return value >= zone.lower && (value < zone.upper || zone.upper == no_limit);
}

// The first zone that holds the value sets the text; with no such zone (a
// NaN) the text stays as it was.
void classify(ZONE_TABLE table, double value, std::string& text) {
  for (const BMI_ZONE& zone : table) {
    if (holds(zone, value)) {
      text = zone.text;
      return;
    }
  }
}

const WEIGHT_UNIT& weight_unit_of(HEIGHT_ENTRY height) {
  return height == HEIGHT_ENTRY::centimetres ? kilograms : pounds;
}

// The squared height in metres, or in inches: from feet and inches the whole
// height, the entered parts left as they are.
double height_term(HEIGHT_ENTRY height, const CALCULATION_RECORD& record) {
  switch (height) {
    case HEIGHT_ENTRY::centimetres:
      return std::pow(record.height_cm / centimetres_per_metre, 2);
    case HEIGHT_ENTRY::inches:
      return std::pow(record.height_in, 2);
    case HEIGHT_ENTRY::feet_and_inches:
      return std::pow(record.height_ft * inches_per_foot + record.height_in, 2);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// Both the BMI and the weight limits multiply by the factor before they
// divide by the height term.
void set_bmi_and_limits(CALCULATION_RECORD& record, ZONE_TABLE table,
                        HEIGHT_ENTRY height) {
  const WEIGHT_UNIT& unit = weight_unit_of(height);
  const double squared_height = height_term(height, record);
  record.bmi = body_mass_index(height, record);
  record.bmi_prime = record.bmi / bmi_prime_divisor;
  for (const BMI_ZONE& zone : table) {
    if (zone.lower_weight) {
      record.*zone.lower_weight = squared_height * zone.lower / unit.factor;
    }
    if (zone.upper_weight) {
      record.*zone.upper_weight = squared_height * zone.upper / unit.factor;
    }
  }
}

// One line per zone: "<lower><unit> <= <zone>" and " < <upper><unit>" where
// the zone has those limits.
std::string limit_lines(ZONE_TABLE table, const CALCULATION_RECORD& record,
                        std::string_view unit) {
  std::string lines;
  for (const BMI_ZONE& zone : table) {
    const auto limit = [&record](RECORD_SLOT slot) {
      return slot ? std::optional(record.*slot) : std::nullopt;
    };
    lines += zone_line(limit(zone.lower_weight), zone.text,
                       limit(zone.upper_weight), unit);
  }
  return lines;
}

std::string head_lines(const FORMULA_CONTEXT& context,
                       const CALCULATION_RECORD& record) {
  const std::string line_break(report_line_break);
  return labelled("BMI", format_number(record.bmi), context.category_text) +
         line_break +
         labelled("BMI PRIME", format_number(record.bmi_prime),
                  context.category_text_2) +
         line_break + line_break;
}

// An entered measurement as the report shows it, e.g. "Height : 170
// (centimeters) ".
struct MEASUREMENT {
  std::string_view label;
  RECORD_SLOT slot;
  std::string_view unit;
};

constexpr std::array metric_measurements{
    MEASUREMENT{"Height", &R::height_cm, "centimeters"},
    MEASUREMENT{"Weight", &R::weight_kg, "kilograms"},
};
constexpr std::array inch_measurements{
    MEASUREMENT{"Height", &R::height_in, "inches"},
    MEASUREMENT{"Weight", &R::weight_lb, "pounds"},
};
constexpr std::array feet_inch_measurements{
    MEASUREMENT{"Height", &R::height_ft, "feet"},
    MEASUREMENT{"Height", &R::height_in, "inches"},
    MEASUREMENT{"Weight", &R::weight_lb, "pounds"},
};

std::string measurement_lines(std::span<const MEASUREMENT> measurements,
                              const CALCULATION_RECORD& record) {
  std::string lines;
  for (const MEASUREMENT& measurement : measurements) {
    lines +=
        labelled(measurement.label, format_number(record.*measurement.slot),
                 measurement.unit);
    lines += report_line_break;
  }
  return lines;
}

void classify_bmi(FORMULA_CONTEXT& context, const CALCULATION_RECORD& record,
                  ZONE_TABLE table) {
  classify(table, record.bmi, context.category_text);
  classify(bmi_prime_zones, record.bmi_prime, context.category_text_2);
}

std::span<const MEASUREMENT> measurements_of(HEIGHT_ENTRY height) {
  switch (height) {
    case HEIGHT_ENTRY::centimetres:
      return metric_measurements;
    case HEIGHT_ENTRY::inches:
      return inch_measurements;
    case HEIGHT_ENTRY::feet_and_inches:
      return feet_inch_measurements;
  }
  return {};
}

}  // namespace

double body_mass_index(HEIGHT_ENTRY height, const CALCULATION_RECORD& record) {
  const WEIGHT_UNIT& unit = weight_unit_of(height);
  return record.*unit.weight * unit.factor / height_term(height, record);
}

double bmi_formula(const BMI_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record) {
  const ZONE_TABLE table = parameters.table == BMI_TABLE::japanese
                               ? ZONE_TABLE(japanese_zones)
                               : ZONE_TABLE(universal_zones);
  set_bmi_and_limits(record, table, parameters.height);
  classify_bmi(context, record, table);
  record.result_text = format_number(record.bmi);
  record.report_text =
      head_lines(context, record) +
      measurement_lines(measurements_of(parameters.height), record) +
      std::string(report_line_break) +
      limit_lines(table, record, weight_unit_of(parameters.height).limit_unit);
  return record.bmi;
}

void compute_universal_bmi(CALCULATION_RECORD& record, HEIGHT_ENTRY height) {
  set_bmi_and_limits(record, universal_zones, height);
}

void classify_universal_bmi(FORMULA_CONTEXT& context,
                            const CALCULATION_RECORD& record) {
  classify_bmi(context, record, universal_zones);
}

std::string universal_bmi_block(const FORMULA_CONTEXT& context,
                                const CALCULATION_RECORD& record,
                                std::string_view unit) {
  return head_lines(context, record) +
         limit_lines(universal_zones, record, unit);
}

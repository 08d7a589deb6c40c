// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kaup_index.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/units.h"

namespace {

constexpr double no_limit = std::numeric_limits<double>::infinity();

using R = CALCULATION_RECORD;

constexpr std::size_t limit_count = 4;

// The zone limits of Kaup's index (weight over height squared, kg/m²) for
// infants and young children, by age in months. A row holds the ages from its
// lower bound (included) up to its upper bound (excluded); the last row has
// no upper bound. Limit 4 rises again from 60 months on.
struct KAUP_AGE_ROW {
  double lower_months;
  double upper_months;
  std::array<double, limit_count> limits;
};

constexpr std::array kaup_age_table{
    KAUP_AGE_ROW{-no_limit, 12.0, {14.5, 16.0, 18.0, 20.0}},
    KAUP_AGE_ROW{12.0, 18.0, {14.5, 15.5, 17.5, 19.5}},
    KAUP_AGE_ROW{18.0, 24.0, {14.0, 15.0, 17.0, 19.0}},
    KAUP_AGE_ROW{24.0, 36.0, {13.5, 15.0, 17.0, 18.5}},
    KAUP_AGE_ROW{36.0, 48.0, {13.5, 14.5, 16.5, 18.0}},
    KAUP_AGE_ROW{48.0, 60.0, {13.0, 14.5, 16.5, 18.0}},
    KAUP_AGE_ROW{60.0, no_limit, {13.0, 14.5, 16.5, 18.5}},
};

// The weight at limit n of the row goes into slot n.
constexpr std::array<RECORD_SLOT, limit_count> limit_slots{
    &R::low_weight_upper,
    &R::slightly_low_weight_upper,
    &R::normal_weight_upper,
    &R::slightly_overweight_upper,
};

// Zone n lies between limits n - 1 (included) and n (excluded); the first
// zone has no lower limit and the last no upper limit.
constexpr std::array<std::string_view, limit_count + 1> zone_texts{
    "low weight zone",    "slightly low weight zone",
    "normal weight zone", "slightly overweight zone",
    "overweight zone",
};

// An age that is not a number lies in no row and takes the limits of the
// last row.
const KAUP_AGE_ROW& age_row(double age_months) {
  for (const KAUP_AGE_ROW& row : kaup_age_table) {
    if (age_months >= row.lower_months &&
        (age_months < row.upper_months || row.upper_months == no_limit)) {
      return row;
    }
  }
  return kaup_age_table.back();
}

// Zones are tried from the first; a NaN index lies in none and leaves the text
// as it was.
void classify(double index, const KAUP_AGE_ROW& row, std::string& text) {
  for (std::size_t zone = 0; zone < zone_texts.size(); ++zone) {
    const bool above_lower = zone == 0 || index >= row.limits[zone - 1];
    const bool below_upper = zone == limit_count || index < row.limits[zone];
    if (above_lower && below_upper) {
      text = zone_texts[zone];
      return;
    }
  }
}

// How the report shows the measurements and in which unit the weight limits
// are. The kilogram rows divide the limits by 1, which changes no value.
struct KAUP_UNITS {
  RECORD_SLOT shown_height;
  std::string_view height_unit;
  RECORD_SLOT shown_weight;
  std::string_view weight_unit;
  std::string_view limit_unit;
  double kilograms_per_weight_unit;
};

constexpr KAUP_UNITS metric_units{
    .shown_height = &R::height_cm,
    .height_unit = "centimeters",
    .shown_weight = &R::weight_kg,
    .weight_unit = "kilograms",
    .limit_unit = "kg",
    .kilograms_per_weight_unit = 1.0,
};
constexpr KAUP_UNITS imperial_units{
    .shown_height = &R::height_in,
    .height_unit = "inches",
    .shown_weight = &R::weight_lb,
    .weight_unit = "pounds",
    .limit_unit = "lbs",
    .kilograms_per_weight_unit = kilograms_per_pound,
};

std::string limit_lines(const CALCULATION_RECORD& record,
                        std::string_view unit) {
  std::string lines;
  for (std::size_t zone = 0; zone < zone_texts.size(); ++zone) {
    const std::optional<double> lower =
        zone > 0 ? std::optional(record.*limit_slots[zone - 1]) : std::nullopt;
    const std::optional<double> upper =
        zone < limit_count ? std::optional(record.*limit_slots[zone])
                           : std::nullopt;
    lines += zone_line(lower, zone_texts[zone], upper, unit);
  }
  return lines;
}

// The calculation of both modes, from the height in centimetres and the
// weight in kilograms.
void kaup_report(FORMULA_CONTEXT& context, CALCULATION_RECORD& record,
                 double height_cm, double weight_kg, const KAUP_UNITS& units) {
  const double height_term = std::pow(height_cm / centimetres_per_metre, 2);
  record.kaup_index = weight_kg / height_term;
  const KAUP_AGE_ROW& row = age_row(record.age);
  for (std::size_t limit = 0; limit < limit_count; ++limit) {
    record.*limit_slots[limit] =
        height_term * row.limits[limit] / units.kilograms_per_weight_unit;
  }
  classify(record.kaup_index, row, context.category_text);

  const std::string line_break(report_line_break);
  record.result_text = format_number(record.kaup_index);
  record.report_text =
      labelled("Kaup Index", record.result_text, context.category_text) +
      line_break + line_break +
      labelled("Age", format_number(record.age), "months") + line_break +
      labelled("Height", format_number(record.*units.shown_height),
               units.height_unit) +
      line_break +
      labelled("Weight", format_number(record.*units.shown_weight),
               units.weight_unit) +
      line_break + line_break + limit_lines(record, units.limit_unit);
}

}  // namespace

// Feet and inches become the whole height in inches, which replaces the
// entered inches part and is shown in the report; the metric height and
// weight are working values only.
double kaup_formula(const KAUP_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                    CALCULATION_RECORD& record) {
  switch (parameters.height) {
    case HEIGHT_ENTRY::centimetres:
      kaup_report(context, record, record.height_cm, record.weight_kg,
                  metric_units);
      break;
    case HEIGHT_ENTRY::feet_and_inches:
      record.height_in = record.height_ft * inches_per_foot + record.height_in;
      [[fallthrough]];
    case HEIGHT_ENTRY::inches:
      kaup_report(context, record, record.height_in * centimetres_per_inch,
                  record.weight_lb * kilograms_per_pound, imperial_units);
      break;
  }
  return record.kaup_index;
}

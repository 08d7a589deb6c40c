// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/glomerular_filtration_rate.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

constexpr double no_limit = std::numeric_limits<double>::infinity();

// The stages, tried from the top. Unlike the weight zones, each end is
// included or not as the stage says: 120 and 90 are normal, 60 is chronic
// kidney disease, 15 is kidney failure. Every factor of the GFR is positive,
// so it is never below 0; a GFR of 0 or NaN lies in no stage.
struct GFR_STAGE {
  double lower;
  bool lower_included;
  double upper;
  bool upper_included;
  std::string_view text;
};

constexpr std::array gfr_stages{
    GFR_STAGE{120.0, false, no_limit, true, " (high) "},
    GFR_STAGE{90.0, true, 120.0, true, " (normal) "},
    GFR_STAGE{60.0, false, 90.0, false, " (low) "},
    GFR_STAGE{15.0, false, 60.0, true, " (sign of chronic kidney disease) "},
    GFR_STAGE{0.0, false, 15.0, true,
              " (kidney failure and requires immediate treatments) "},
};

bool holds(const GFR_STAGE& stage, double gfr) {
  const bool above =
      stage.lower_included ? gfr >= stage.lower : gfr > stage.lower;
  const bool below =
      stage.upper_included ? gfr <= stage.upper : gfr < stage.upper;
  return above && below;
}

}  // namespace

// The factors are applied in the order of the equation, so that every mode
// agrees to the last bit with the same evaluation elsewhere.
double mdrd_gfr(const MDRD_COEFFICIENTS& race, SEX sex, double scr_mg_dl,
                double age) {
  double gfr = std::pow(scr_mg_dl, race.creatinine_exponent) *
               race.coefficient * std::pow(age, race.age_exponent);
  if (race.race_factor) gfr *= *race.race_factor;
  if (sex == SEX::female) gfr *= race.female_factor;
  return gfr;
}

double gfr_formula(const GFR_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record) {
  const double creatinine =
      record.*parameters.creatinine.slot / parameters.creatinine.per_mg_dl;
  const double gfr =
      mdrd_gfr(*parameters.race, parameters.sex, creatinine, record.age);
  record.gfr = gfr;

  for (const GFR_STAGE& stage : gfr_stages) {
    if (holds(stage, gfr)) {
      context.category_text = stage.text;
      break;
    }
  }
  record.result_text = format_number(gfr);
  record.report_text = "GFR : " + record.result_text + context.category_text +
                       std::string(report_line_break) +
                       std::string(report_line_break);
  return gfr;
}

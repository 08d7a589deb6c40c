// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/japanese_kidney_function.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "formulas/kidney_function.h"
#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/units.h"

// Every equation is evaluated in the order in which it is published, factor
// by factor from the left, with the C library's pow and log in double
// precision. Each is cited in its method text
// (formulas/japanese_kidney_function.h), which the comments below name.

// jsn_creatinine_source: 194 × Scr^−1.094 × age^−0.287, × 0.739 if female.
// These are the coefficients of the legacy Japanese MDRD modes, kept in one
// place.
double jsn_creatinine(double age, SEX sex, double scr_mg_dl) {
  const MDRD_COEFFICIENTS& jsn = mdrd_japanese;
  double egfr = jsn.coefficient * std::pow(scr_mg_dl, jsn.creatinine_exponent) *
                std::pow(age, jsn.age_exponent);
  if (sex == SEX::female) egfr *= jsn.female_factor;
  return egfr;
}

// jsn_cystatin_source: (104 × Scys^−1.019 × 0.996^age, × 0.929 if female) − 8,
// the −8 being the elimination of cystatin C outside the kidney.
double jsn_cystatin_c(double age, SEX sex, double scys_mg_l) {
  double renal = 104.0 * std::pow(scys_mg_l, -1.019) * std::pow(0.996, age);
  if (sex == SEX::female) renal *= 0.929;
  return renal - 8.0;
}

// The Japanese Society for Pediatric Nephrology's reference creatinine, a
// fifth-degree polynomial in the height in metres for each sex (Uemura et
// al., Clin Exp Nephrol 2011), each term with pow and summed from the
// highest power.
double jspn_reference_creatinine(SEX sex, double height_cm) {
  struct POLYNOMIAL {
    std::array<double, 5> coefficients;  // x⁵ down to x¹.
    double constant;
  };
  static constexpr POLYNOMIAL male{{-1.259, 7.815, -18.57, 21.39, -11.71},
                                   2.628};
  static constexpr POLYNOMIAL female{{-4.536, 27.16, -63.47, 72.43, -40.06},
                                     8.778};
  const POLYNOMIAL& polynomial = sex == SEX::female ? female : male;
  const double x = height_cm / centimetres_per_metre;
  double sum = 0.0;
  double power = 5.0;
  for (const double coefficient : polynomial.coefficients) {
    sum += coefficient * std::pow(x, power);
    power -= 1.0;
  }
  return sum + polynomial.constant;
}

// jspn_children_source: 110.2 × (reference Cr ÷ Scr) + 2.93.
double jspn_egfr(double reference_creatinine, double scr_mg_dl) {
  return 110.2 * (reference_creatinine / scr_mg_dl) + 2.93;
}

// The letter on children under 2 years (jspn_infants_method): R = 0.107 ×
// ln(age in months) + 0.656, fitted to the median reference GFR at 4, 8.5, 14.5
// and 24 months; 0.996 at 24 months, where the two equations meet.
double jspn_infant_age_factor(double age_months) {
  return 0.107 * std::log(age_months) + 0.656;
}

namespace {

constexpr std::string_view female_not_computed =
    "The female reference creatinine polynomial falls steeply above 185 cm "
    "(0.534 mg/dL at 185 cm, 0 at about 200 cm): no eGFR is given; use CKiD "
    "U25 Creatinine, Children, or a measured GFR.";

constexpr double not_computed = std::numeric_limits<double>::quiet_NaN();

double adult_creatinine(const JAPANESE_KIDNEY_PARAMETERS& parameters,
                        FORMULA_CONTEXT& context, CALCULATION_RECORD& record) {
  double result = 0.0;
  record.gfr =
      jsn_creatinine(record.age, sex_of(record),
                     creatinine_in_mg_dl(parameters.creatinine, record));
  context.category_text =
      std::string(gfr_category_at_age(record.gfr, record.age));
  std::string report = egfr_report_lines(record.gfr, record.age);
  if (parameters.equation == JAPANESE_EQUATION::jsn_creatinine_not_indexed) {
    // The category stays that of the indexed eGFR; the value in mL/min is
    // never categorised.
    record.bsa_dubois =
        dubois_body_surface_area(record.weight_kg, record.height_cm);
    record.gfr_not_indexed = not_indexed_egfr(record.gfr, record.bsa_dubois);
    result = record.gfr_not_indexed;
    report += kidney_report_line("Body Surface Area (DuBois)",
                                 record.bsa_dubois, "m²") +
              kidney_report_line("eGFR, not indexed", record.gfr_not_indexed,
                                 "mL/min");
  } else {
    result = record.gfr;
  }
  record.result_text = format_number(result);
  record.report_text = report + std::string(report_line_break);
  return result;
}

FORMULA_RESULT adult_cystatin_c(FORMULA_CONTEXT& context,
                                CALCULATION_RECORD& record) {
  record.gfr =
      jsn_cystatin_c(record.age, sex_of(record), record.serum_cystatin_c_mg_l);
  context.category_text =
      std::string(gfr_category_at_age(record.gfr, record.age));
  if (record.gfr > 0.0) {
    record.result_text = format_number(record.gfr);
    record.report_text = egfr_report_lines(record.gfr, record.age) +
                         std::string(report_line_break);
    return record.gfr;
  }
  // No number below 0 is a GFR: the report says where the value lies, the
  // input line stays empty, and no category is given without a value.
  record.result_text.clear();
  context.category_text.clear();
  record.report_text =
      kidney_text_line("eGFR", "0 or below (outside the equation's range)") +
      std::string(report_line_break);
  context.cautions.emplace_back(cystatin_c_at_or_below_0);
  return std::nullopt;
}

FORMULA_RESULT child_creatinine(const JAPANESE_KIDNEY_PARAMETERS& parameters,
                                FORMULA_CONTEXT& context,
                                CALCULATION_RECORD& record) {
  const SEX sex = sex_of(record);
  const bool infant = parameters.equation == JAPANESE_EQUATION::jspn_infants;
  if (!infant && sex == SEX::female &&
      record.height_cm > female_last_computed_cm) {
    record.reference_creatinine = not_computed;
    record.gfr = not_computed;
    record.result_text.clear();
    record.report_text =
        kidney_text_line("Reference Serum Creatinine",
                         "not computed (female height above 185 cm)") +
        kidney_text_line("eGFR", "not computed") +
        kidney_text_line("GFR category", "not computed") +
        std::string(report_line_break);
    context.cautions.emplace_back(female_not_computed);
    return std::nullopt;
  }
  record.reference_creatinine =
      jspn_reference_creatinine(sex, record.height_cm);
  if (!(record.reference_creatinine > 0.0)) {
    // Outside the heights the hard limits allow.
    context.no_result =
        "the reference creatinine polynomial gives 0 or below at this height.";
    return std::nullopt;
  }
  const double egfr =
      jspn_egfr(record.reference_creatinine,
                creatinine_in_mg_dl(parameters.creatinine, record));
  std::string report = kidney_report_line("Reference Serum Creatinine",
                                          record.reference_creatinine, "mg/dL");
  if (infant) {
    // R multiplies the whole eGFR, 2.93 included. KDIGO's categories start
    // at 2 years, so the report has none.
    record.age_factor = jspn_infant_age_factor(record.age);
    record.gfr = egfr * record.age_factor;
    report +=
        kidney_text_line("Age Factor R", format_number(record.age_factor)) +
        kidney_report_line("eGFR", record.gfr, "mL/min/1.73m²");
  } else {
    record.gfr = egfr;
    context.category_text =
        std::string(gfr_category_at_age(record.gfr, record.age));
    report += egfr_report_lines(record.gfr, record.age);
    if (sex == SEX::female && record.height_cm > female_falling_from_cm) {
      context.cautions.emplace_back(female_falling);
    }
  }
  record.result_text = format_number(record.gfr);
  record.report_text = report + std::string(report_line_break);
  return record.gfr;
}

}  // namespace

FORMULA_RESULT japanese_kidney_function_formula(
    const JAPANESE_KIDNEY_PARAMETERS& parameters, FORMULA_CONTEXT& context,
    CALCULATION_RECORD& record) {
  switch (parameters.equation) {
    case JAPANESE_EQUATION::jsn_creatinine:
    case JAPANESE_EQUATION::jsn_creatinine_not_indexed:
      return adult_creatinine(parameters, context, record);
    case JAPANESE_EQUATION::jsn_cystatin_c:
      return adult_cystatin_c(context, record);
    case JAPANESE_EQUATION::jspn_children:
    case JAPANESE_EQUATION::jspn_infants:
      return child_creatinine(parameters, context, record);
  }
  return std::nullopt;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/children_kidney_function.h"

#include <cmath>
#include <string>

#include "formulas/kidney_function.h"
#include "model/number_format.h"
#include "model/report_lines.h"

// Every equation is evaluated in the order in which it is published, with
// the C library's pow in double precision. Each is cited in its method text
// (formulas/children_kidney_function.h), which the comments below name.

// bedside_schwartz_source: 0.413 × height (cm) ÷ creatinine (mg/dL), the
// product first.
double bedside_schwartz(double height_cm, double scr_mg_dl) {
  return 0.413 * height_cm / scr_mg_dl;
}

// ckid_u25_cystatin_source, with the constants of the authors' published code:
// boys 87.2 at 15 years, × 1.011 a year below 15 and 0.960 a year from 15 to
// 18, 77.1 from 18; girls 79.9 at 12 years, × 1.004 a year below 12 and 0.974 a
// year from 12 to 18, 68.3 from 18.
double ckid_u25_cystatin_k(double age, SEX sex) {
  struct K_BY_SEX {
    double pivot_age;
    double at_pivot;
    double yearly_below;
    double yearly_to_18;
    double from_18;
  };
  constexpr K_BY_SEX male{15.0, 87.2, 1.011, 0.960, 77.1};
  constexpr K_BY_SEX female{12.0, 79.9, 1.004, 0.974, 68.3};
  const K_BY_SEX& k = sex == SEX::female ? female : male;
  if (age < k.pivot_age) {
    return k.at_pivot * std::pow(k.yearly_below, age - k.pivot_age);
  }
  if (age < 18.0) {
    return k.at_pivot * std::pow(k.yearly_to_18, age - k.pivot_age);
  }
  return k.from_18;
}

// K × (1 ÷ cystatin C), as the authors' code writes it.
double ckid_u25_cystatin_c(double age, SEX sex, double scys_mg_l) {
  return ckid_u25_cystatin_k(age, sex) * (1.0 / scys_mg_l);
}

// ekfc_cystatin_source: Q 0.83 mg/L up to 50 years, then 0.005 mg/L more a
// year. Estimated in adults; applied from 2 years as in the kidney.epi package.
double ekfc_cystatin_q(double age) {
  return age <= 50.0 ? 0.83 : 0.83 + 0.005 * (age - 50.0);
}

// The form of EKFC creatinine: 107.3 × (Scys/Q)^−0.322 below Q and ^−1.132
// from Q on, × 0.990 per year beyond 40.
double ekfc_cystatin_c(double age, double scys_mg_l) {
  const double ratio = scys_mg_l / ekfc_cystatin_q(age);
  double egfr = 107.3 * std::pow(ratio, ratio < 1.0 ? -0.322 : -1.132);
  if (age > 40.0) egfr *= std::pow(0.990, age - 40.0);
  return egfr;
}

namespace {

// The EKFC cystatin C Q is an adult one: a child gets the caution.
constexpr double adult_age = 18.0;
constexpr double youngest_ekfc_age = 2.0;

double average(FORMULA_CONTEXT& context, CALCULATION_RECORD& record) {
  const SEX sex = sex_of(record);
  record.gfr_creatinine =
      ckid_u25_creatinine(record.age, sex, record.height_cm,
                          creatinine_in_mg_dl(creatinine_mg_dl, record));
  record.gfr_cystatin_c =
      ckid_u25_cystatin_c(record.age, sex, record.serum_cystatin_c_mg_l);
  record.gfr = (record.gfr_creatinine + record.gfr_cystatin_c) / 2.0;
  context.category_text =
      std::string(gfr_category_at_age(record.gfr, record.age));
  record.result_text = format_number(record.gfr);
  record.report_text =
      kidney_report_line("eGFR, creatinine (CKiD U25)", record.gfr_creatinine,
                         "mL/min/1.73m²") +
      kidney_report_line("eGFR, cystatin C (CKiD U25)", record.gfr_cystatin_c,
                         "mL/min/1.73m²") +
      kidney_report_line("eGFR, average", record.gfr, "mL/min/1.73m²") +
      kidney_text_line("GFR category", context.category_text) +
      std::string(report_line_break);
  return record.gfr;
}

// Bedside Schwartz asks no age, and KDIGO's categories start at 2 years. A
// child shorter than 76 cm, the WHO −3 SD length of girls at 24 months, is
// under 2 years: no category. Taller children get the category, which the
// report says holds from 2 years.
constexpr double shortest_two_year_old_cm = 76.0;
std::string bedside_schwartz_category(const CALCULATION_RECORD& record) {
  if (record.height_cm < shortest_two_year_old_cm) {
    return std::string(gfr_category_at_age(record.gfr, 0.0));
  }
  return std::string(kdigo_gfr_category(record.gfr)) +
         " (categories from 2 years of age)";
}

}  // namespace

double children_kidney_function_formula(
    const CHILD_KIDNEY_PARAMETERS& parameters, FORMULA_CONTEXT& context,
    CALCULATION_RECORD& record) {
  switch (parameters.equation) {
    case CHILD_EQUATION::ckid_u25_average:
      return average(context, record);
    case CHILD_EQUATION::bedside_schwartz:
      record.gfr = bedside_schwartz(
          record.height_cm, creatinine_in_mg_dl(creatinine_mg_dl, record));
      break;
    case CHILD_EQUATION::ckid_u25_cystatin_c:
      record.gfr = ckid_u25_cystatin_c(record.age, sex_of(record),
                                       record.serum_cystatin_c_mg_l);
      break;
    case CHILD_EQUATION::ekfc_cystatin_c:
      record.gfr = ekfc_cystatin_c(record.age, record.serum_cystatin_c_mg_l);
      if (record.age >= youngest_ekfc_age && record.age < adult_age) {
        context.cautions.push_back(
            "Age " + format_number(record.age) +
            " years is below 18 years: the cystatin C Q of the EKFC equation "
            "was estimated in adults; the adult value is applied here.");
      }
      break;
  }
  if (parameters.equation == CHILD_EQUATION::bedside_schwartz) {
    context.category_text = bedside_schwartz_category(record);
    record.report_text =
        kidney_report_line("eGFR", record.gfr, "mL/min/1.73m²") +
        kidney_text_line("GFR category", context.category_text) +
        std::string(report_line_break);
  } else {
    context.category_text =
        std::string(gfr_category_at_age(record.gfr, record.age));
    record.report_text = egfr_report_lines(record.gfr, record.age) +
                         std::string(report_line_break);
  }
  record.result_text = format_number(record.gfr);
  return record.gfr;
}

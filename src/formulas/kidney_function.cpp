// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/units.h"

// Every equation is evaluated in the order in which it is published, factor
// by factor from the left, with the C library's pow in double precision, so
// that a result agrees to the last digit with the same evaluation elsewhere.
// Each is cited in its method text (formulas/kidney_function.h), which the
// comments below name.

namespace {

bool is_female(SEX sex) {
  return sex == SEX::female;
}

// The creatinine term of the CKD-EPI equations: κ is the creatinine (mg/dL)
// at which the exponent changes, α the exponent below it. One of the two
// powers is of 1 and so exactly 1, which makes the product of the pair the
// same, to the bit, as multiplying the two into the equation one by one.
struct CREATININE_KNOT {
  double kappa;
  double alpha;
};

double creatinine_term(double scr_mg_dl, CREATININE_KNOT knot,
                       double exponent_above) {
  const double ratio = scr_mg_dl / knot.kappa;
  return std::pow(std::min(ratio, 1.0), knot.alpha) *
         std::pow(std::max(ratio, 1.0), exponent_above);
}

// Cystatin C (mg/L) at which the exponent of the CKD-EPI equations changes.
constexpr double cystatin_c_knot = 0.8;

double cystatin_c_term(double scys_mg_l, double exponent_below,
                       double exponent_above) {
  const double ratio = scys_mg_l / cystatin_c_knot;
  return std::pow(std::min(ratio, 1.0), exponent_below) *
         std::pow(std::max(ratio, 1.0), exponent_above);
}

}  // namespace

// ckd_epi_2021_source, the creatinine equation without race: 142, κ 0.7 female
// / 0.9 male, α −0.241 female / −0.302 male, −1.200 above κ, 0.9938 per year,
// 1.012 if female.
double ckd_epi_2021_creatinine(double age, SEX sex, double scr_mg_dl) {
  const CREATININE_KNOT knot = is_female(sex) ? CREATININE_KNOT{0.7, -0.241}
                                              : CREATININE_KNOT{0.9, -0.302};
  double egfr =
      142.0 * creatinine_term(scr_mg_dl, knot, -1.200) * std::pow(0.9938, age);
  if (is_female(sex)) egfr *= 1.012;
  return egfr;
}

// ckd_epi_2009_source, the creatinine equation without its race coefficient (as
// NICE NG203 asks of UK laboratories): 141, κ 0.7 female / 0.9 male, α −0.329
// female / −0.411 male, −1.209 above κ, 0.993 per year, 1.018 if female (the
// expression form; the paper's table rounds 141 × 1.018 to 144).
double ckd_epi_2009_creatinine(double age, SEX sex, double scr_mg_dl) {
  const CREATININE_KNOT knot = is_female(sex) ? CREATININE_KNOT{0.7, -0.329}
                                              : CREATININE_KNOT{0.9, -0.411};
  double egfr =
      141.0 * creatinine_term(scr_mg_dl, knot, -1.209) * std::pow(0.993, age);
  if (is_female(sex)) egfr *= 1.018;
  return egfr;
}

// ckd_epi_cystatin_source, the cystatin C equation (kept unchanged in 2021):
// 133, −0.499 below 0.8 mg/L, −1.328 above, 0.996 per year, 0.932 if female.
double ckd_epi_2012_cystatin_c(double age, SEX sex, double scys_mg_l) {
  double egfr =
      133.0 * cystatin_c_term(scys_mg_l, -0.499, -1.328) * std::pow(0.996, age);
  if (is_female(sex)) egfr *= 0.932;
  return egfr;
}

// ckd_epi_combined_source, the creatinine–cystatin C equation without race:
// 135, κ as for creatinine, α −0.219 female / −0.144 male, −0.544 above κ;
// cystatin C −0.323 below 0.8 mg/L, −0.778 above; 0.9961 per year, 0.963 if
// female.
double ckd_epi_2021_creatinine_cystatin_c(double age, SEX sex, double scr_mg_dl,
                                          double scys_mg_l) {
  const CREATININE_KNOT knot = is_female(sex) ? CREATININE_KNOT{0.7, -0.219}
                                              : CREATININE_KNOT{0.9, -0.144};
  double egfr = 135.0 * creatinine_term(scr_mg_dl, knot, -0.544) *
                cystatin_c_term(scys_mg_l, -0.323, -0.778) *
                std::pow(0.9961, age);
  if (is_female(sex)) egfr *= 0.963;
  return egfr;
}

// ekfc_source: above 25 years Q is 80 µmol/L for men and 62 µmol/L for women;
// up to 25 years included, ln Q is a cubic in age with a logarithmic term,
// fitted separately for boys and girls.
double ekfc_q_umol_l(double age, SEX sex) {
  if (age > 25.0) return is_female(sex) ? 62.0 : 80.0;
  const double log_age = std::log(age);
  const double age_squared = age * age;
  const double age_cubed = age_squared * age;
  if (is_female(sex)) {
    return std::exp(3.080 + 0.177 * age - 0.223 * log_age -
                    0.00596 * age_squared + 0.0000686 * age_cubed);
  }
  return std::exp(3.200 + 0.259 * age - 0.543 * log_age -
                  0.00763 * age_squared + 0.0000790 * age_cubed);
}

// ekfc_source: 107.3 × (Scr/Q)^−0.322 below Q and ^−1.132 from Q on, × 0.990
// per year beyond 40.
double ekfc_creatinine(double age, SEX sex, double scr_umol_l) {
  const double ratio = scr_umol_l / ekfc_q_umol_l(age, sex);
  double egfr = 107.3 * std::pow(ratio, ratio < 1.0 ? -0.322 : -1.132);
  if (age > 40.0) egfr *= std::pow(0.990, age - 40.0);
  return egfr;
}

// ckid_u25_source: K rises by a yearly factor around age 12 up to age 18 and is
// constant from 18.
double ckid_u25_k(double age, SEX sex) {
  struct K_BY_SEX {
    double at_12;
    double yearly_below_12;
    double yearly_12_to_18;
    double from_18;
  };
  constexpr K_BY_SEX male{39.0, 1.008, 1.045, 50.8};
  constexpr K_BY_SEX female{36.1, 1.008, 1.023, 41.4};
  const K_BY_SEX& k = is_female(sex) ? female : male;
  if (age < 12.0) return k.at_12 * std::pow(k.yearly_below_12, age - 12.0);
  if (age < 18.0) return k.at_12 * std::pow(k.yearly_12_to_18, age - 12.0);
  return k.from_18;
}

double ckid_u25_creatinine(double age, SEX sex, double height_cm,
                           double scr_mg_dl) {
  return ckid_u25_k(age, sex) * (height_cm / centimetres_per_metre) / scr_mg_dl;
}

// Devine's ideal body weight (dosing_weights_source): 50 kg for men and 45.5 kg
// for women at five feet, and 2.3 kg for each inch above.
double devine_ideal_body_weight(SEX sex, double height_cm) {
  const double at_five_feet = is_female(sex) ? 45.5 : 50.0;
  return at_five_feet + 2.3 * (height_cm / centimetres_per_inch - 60.0);
}

// The ideal weight plus 40% of the excess: the dosing weight correction factor
// of Bauer (dosing_weights_source) and of Traynor et al. 1995.
double adjusted_body_weight(double ideal_kg, double actual_kg) {
  return ideal_kg + 0.4 * (actual_kg - ideal_kg);
}

// The Cockcroft-Gault equation (cockcroft_gault_method). The creatinine
// clearance modes compute the same equation in their own order
// (formulas/creatinine_clearance.cpp), whose last bits differ from these; each
// keeps its order so that its results stay exactly as they are.
double cockcroft_gault(double age, SEX sex, double weight_kg,
                       double scr_mg_dl) {
  double clearance = (140.0 - age) * weight_kg / (72.0 * scr_mg_dl);
  if (is_female(sex)) clearance *= 0.85;
  return clearance;
}

double not_indexed_egfr(double egfr, double body_surface_area) {
  return egfr * body_surface_area / 1.73;
}

// The categories of gfr_categories_source, on the value as the report shows it
// (six significant digits), so that an eGFR shown as 60 is G2: each category
// includes its lower limit.
std::string_view kdigo_gfr_category(double egfr) {
  struct CATEGORY {
    double lower;
    std::string_view text;
  };
  static constexpr std::array<CATEGORY, 5> categories = {{
      {90.0, "G1 (normal or high)"},
      {60.0, "G2 (mildly decreased)"},
      {45.0, "G3a (mildly to moderately decreased)"},
      {30.0, "G3b (moderately to severely decreased)"},
      {15.0, "G4 (severely decreased)"},
  }};
  if (std::isnan(egfr)) return {};
  const double shown = parse_number(format_number(egfr));
  for (const CATEGORY& category : categories) {
    if (shown >= category.lower) return category.text;
  }
  return "G5 (kidney failure)";
}

double creatinine_in_mg_dl(CREATININE_UNIT creatinine,
                           const CALCULATION_RECORD& record) {
  return record.*creatinine.slot / creatinine.per_mg_dl;
}

std::string kidney_report_line(std::string_view label, double value,
                               std::string_view unit) {
  return labelled(label, format_number(value), unit) +
         std::string(report_line_break);
}

std::string kidney_report_line(std::string_view label, double value,
                               int decimals, std::string_view unit) {
  return labelled(label, format_decimals(value, decimals), unit) +
         std::string(report_line_break);
}

std::string kidney_text_line(std::string_view label, std::string_view text) {
  return std::string(label) + " : " + std::string(text) + " " +
         std::string(report_line_break);
}

namespace {

// KDIGO's GFR categories are not defined below 2 years of age, where the
// normal GFR is still rising.
constexpr double youngest_categorised_age = 2.0;
constexpr std::string_view no_category_below_2_years =
    "none below 2 years of age (compare with the normal values for the age)";

}  // namespace

std::string_view gfr_category_at_age(double egfr, double age) {
  return age < youngest_categorised_age ? no_category_below_2_years
                                        : kdigo_gfr_category(egfr);
}

std::string egfr_report_lines(double egfr, double age) {
  return kidney_report_line("eGFR", egfr, "mL/min/1.73m²") +
         kidney_text_line("GFR category", gfr_category_at_age(egfr, age));
}

std::string egfr_report_lines(double egfr) {
  return kidney_report_line("eGFR", egfr, "mL/min/1.73m²") +
         kidney_text_line("GFR category", kdigo_gfr_category(egfr));
}

namespace {

double creatinine_in_mg_dl(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                           const CALCULATION_RECORD& record) {
  return creatinine_in_mg_dl(parameters.creatinine, record);
}

// EKFC is computed in µmol/L for both units, so that its two modes agree for
// the same creatinine. The factor is 88.4 for mg/dL and exactly 1 for µmol/L,
// which leaves an entry in µmol/L untouched.
double creatinine_in_umol_l(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                            const CALCULATION_RECORD& record) {
  return record.*parameters.creatinine.slot *
         (creatinine_umol_l.per_mg_dl / parameters.creatinine.per_mg_dl);
}

double indexed_egfr(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                    const CALCULATION_RECORD& record) {
  const SEX sex = sex_of(record);
  switch (parameters.equation) {
    case KIDNEY_EQUATION::ckd_epi_2012_cystatin_c:
      return ckd_epi_2012_cystatin_c(record.age, sex,
                                     record.serum_cystatin_c_mg_l);
    case KIDNEY_EQUATION::ckd_epi_2021_creatinine_cystatin_c:
      return ckd_epi_2021_creatinine_cystatin_c(
          record.age, sex, creatinine_in_mg_dl(parameters, record),
          record.serum_cystatin_c_mg_l);
    case KIDNEY_EQUATION::ekfc_creatinine:
      return ekfc_creatinine(record.age, sex,
                             creatinine_in_umol_l(parameters, record));
    case KIDNEY_EQUATION::ckid_u25_creatinine:
      return ckid_u25_creatinine(record.age, sex, record.height_cm,
                                 creatinine_in_mg_dl(parameters, record));
    case KIDNEY_EQUATION::ckd_epi_2009_creatinine:
      return ckd_epi_2009_creatinine(record.age, sex,
                                     creatinine_in_mg_dl(parameters, record));
    case KIDNEY_EQUATION::ckd_epi_2021_creatinine:
    case KIDNEY_EQUATION::ckd_epi_2021_not_indexed:
    case KIDNEY_EQUATION::cockcroft_gault_dosing_weights:
      break;
  }
  return ckd_epi_2021_creatinine(record.age, sex,
                                 creatinine_in_mg_dl(parameters, record));
}

constexpr std::string_view adjusted_not_used = "not used";
// Devine's weight starts at five feet; below it the formula is extrapolated.
constexpr double devine_shortest_cm = 152.4;
constexpr std::string_view devine_below_five_feet =
    "The Devine ideal body weight is defined from five feet (152.4 cm): below "
    "it the ideal weight, and the clearance with it, are extrapolated.";

double dosing_weights_clearance(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                                FORMULA_CONTEXT& context,
                                CALCULATION_RECORD& record) {
  const SEX sex = sex_of(record);
  const double creatinine = creatinine_in_mg_dl(parameters, record);
  record.ideal_body_weight = devine_ideal_body_weight(sex, record.height_cm);
  record.adjusted_body_weight =
      adjusted_body_weight(record.ideal_body_weight, record.weight_kg);
  record.creatinine_clearance =
      cockcroft_gault(record.age, sex, record.weight_kg, creatinine);
  record.creatinine_clearance_ideal =
      cockcroft_gault(record.age, sex, record.ideal_body_weight, creatinine);
  record.creatinine_clearance_adjusted =
      cockcroft_gault(record.age, sex, record.adjusted_body_weight, creatinine);
  record.result_text = format_number(record.creatinine_clearance);
  // The adjusted weight moves the ideal weight towards an excess weight;
  // without an excess it means nothing, and neither it nor its clearance is
  // shown.
  const bool adjusted_applies = record.weight_kg >= record.ideal_body_weight;
  record.report_text =
      kidney_report_line("Ideal Body Weight (Devine)", record.ideal_body_weight,
                         "kg") +
      (adjusted_applies
           ? kidney_report_line("Adjusted Body Weight",
                                record.adjusted_body_weight, "kg")
           : kidney_text_line("Adjusted Body Weight", adjusted_not_used)) +
      std::string(report_line_break) +
      kidney_report_line("Creatinine Clearance (actual weight)",
                         record.creatinine_clearance, "mL/min") +
      kidney_report_line("Creatinine Clearance (ideal body weight)",
                         record.creatinine_clearance_ideal, "mL/min") +
      (adjusted_applies
           ? kidney_report_line("Creatinine Clearance (adjusted body weight)",
                                record.creatinine_clearance_adjusted, "mL/min")
           : kidney_text_line("Creatinine Clearance (adjusted body weight)",
                              adjusted_not_used)) +
      std::string(report_line_break);
  if (!adjusted_applies) {
    context.notes.push_back(
        "The actual weight (" + format_number(record.weight_kg) +
        " kg) is below the ideal body weight (" +
        format_number(record.ideal_body_weight) +
        " kg): the clearance with the actual weight is the one used; the "
        "adjusted body weight applies only above the ideal weight.");
  }
  if (record.height_cm < devine_shortest_cm) {
    context.notes.emplace_back(devine_below_five_feet);
  }
  return record.creatinine_clearance;
}

}  // namespace

double kidney_function_formula(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                               FORMULA_CONTEXT& context,
                               CALCULATION_RECORD& record) {
  if (parameters.equation == KIDNEY_EQUATION::cockcroft_gault_dosing_weights) {
    return dosing_weights_clearance(parameters, context, record);
  }
  record.gfr = indexed_egfr(parameters, record);
  context.category_text =
      std::string(gfr_category_at_age(record.gfr, record.age));
  if (parameters.equation == KIDNEY_EQUATION::ckd_epi_2021_not_indexed) {
    // The category stays that of the indexed eGFR; the value in mL/min is
    // never categorised.
    record.bsa_dubois =
        dubois_body_surface_area(record.weight_kg, record.height_cm);
    record.gfr_not_indexed = not_indexed_egfr(record.gfr, record.bsa_dubois);
    record.result_text = format_number(record.gfr_not_indexed);
    record.report_text = egfr_report_lines(record.gfr, record.age) +
                         kidney_report_line("Body Surface Area (DuBois)",
                                            record.bsa_dubois, "m²") +
                         kidney_report_line("eGFR, not indexed",
                                            record.gfr_not_indexed, "mL/min") +
                         std::string(report_line_break);
    return record.gfr_not_indexed;
  }
  record.result_text = format_number(record.gfr);
  record.report_text = egfr_report_lines(record.gfr, record.age) +
                       std::string(report_line_break);
  return record.gfr;
}

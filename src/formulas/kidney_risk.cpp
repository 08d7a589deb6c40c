// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_risk.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "formulas/kidney_function.h"
#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

// The KDIGO categories and grid of ckd_risk_method: the albuminuria categories,
// the risk of each cell of the heat map and the number of times a year that
// eGFR and ACR are measured in it (the same 18 cells as the kidney.epi
// package).
constexpr std::array<std::string_view, 3> albuminuria_texts = {
    "A1 (normal to mildly increased)",
    "A2 (moderately increased)",
    "A3 (severely increased)",
};
constexpr std::array<std::string_view, 4> risk_texts = {
    "low risk (no CKD if there are no other markers of kidney damage)",
    "moderately increased risk",
    "high risk",
    "very high risk",
};
constexpr std::string_view once_if_ckd = "1 time per year, if CKD";
constexpr std::string_view once = "1 time per year";
constexpr std::string_view twice = "2 times per year";
constexpr std::string_view three_times = "3 times per year";
constexpr std::string_view four_or_more = "4 or more times per year";

struct HEAT_MAP_ROW {
  std::string_view gfr_category;  // The first word of the category text.
  std::array<CKD_RISK, 3> by_albuminuria;
};
constexpr std::array<HEAT_MAP_ROW, 6> heat_map = {{
    {"G1", {{{1, once_if_ckd}, {2, once}, {3, twice}}}},
    {"G2", {{{1, once_if_ckd}, {2, once}, {3, twice}}}},
    {"G3a", {{{2, once}, {3, twice}, {4, three_times}}}},
    {"G3b", {{{3, twice}, {4, three_times}, {4, three_times}}}},
    {"G4", {{{4, three_times}, {4, three_times}, {4, four_or_more}}}},
    {"G5", {{{4, four_or_more}, {4, four_or_more}, {4, four_or_more}}}},
}};

// The 4-variable model of kfre_method, with the coefficients, centring values
// and baseline survivals of the kfre reference implementation; outside North
// America the recalibrated baselines.
struct KFRE_BASELINE {
  double two_years;
  double five_years;
};
constexpr KFRE_BASELINE north_american_baseline{0.9750, 0.9240};
constexpr KFRE_BASELINE other_baseline{0.9832, 0.9365};
// The baselines the report names.
constexpr std::string_view north_american_baseline_text = "North America";
constexpr std::string_view other_baseline_text = "Other (non-North American)";
// A risk is read to 0.1 %, more than a model calibrated to within a few
// percent can tell; below it the report says "< 0.1".
constexpr double least_shown_risk = 0.05;
// Creatinine 113.12 g/mol: 1 mg/mmol of creatinine is 1 ÷ 0.11312 mg/g.
constexpr double mg_mmol_per_mg_g = 0.11312;

// The criteria of aki_method, Table 2 and chapter 2.1: each "at least" is
// tested with a tolerance, because 1.2 − 0.9 and 2.4 ÷ 0.8 fall just short of
// 0.3 and 3 in double precision.
struct AKI_LIMITS {
  double rise;
  double high;
  double tolerance;  // Of the rise and the high value, in their unit.
  int decimals;      // Of the rise as the report shows it.
  std::string_view unit;
  std::string_view high_criterion;
  std::string_view rise_criterion;
};
constexpr AKI_LIMITS aki_mg_dl{0.3,
                               4.0,
                               1e-9,
                               2,
                               "mg/dL",
                               "4.0 mg/dL or more with an AKI-defining rise",
                               "rise of 0.3 mg/dL or more"};
constexpr AKI_LIMITS aki_umol_l{26.5,
                                353.6,
                                1e-7,
                                1,
                                "µmol/L",
                                "353.6 µmol/L or more with an AKI-defining "
                                "rise",
                                "rise of 26.5 µmol/L or more"};
constexpr double ratio_tolerance = 1e-9;

const AKI_LIMITS& aki_limits(LAB_UNITS units) {
  return units == LAB_UNITS::si ? aki_umol_l : aki_mg_dl;
}

struct AKI_CRITERIA {
  bool ratio_1_5;
  bool ratio_2_0;
  bool ratio_3_0;
  bool rise;
  bool high;
};

AKI_CRITERIA aki_criteria(double baseline, double current,
                          const AKI_LIMITS& limits) {
  const double ratio = current / baseline;
  const double rise = current - baseline;
  return {ratio >= 1.5 - ratio_tolerance, ratio >= 2.0 - ratio_tolerance,
          ratio >= 3.0 - ratio_tolerance,
          rise >= limits.rise - limits.tolerance,
          current >= limits.high - limits.tolerance};
}

// Stage 3 by the high value only after the rise that defines an AKI (the
// guideline's chapter 2.1); the worst stage that applies.
int stage_of(const AKI_CRITERIA& met) {
  if (met.ratio_3_0 || (met.high && (met.ratio_1_5 || met.rise))) return 3;
  if (met.ratio_2_0) return 2;
  if (met.ratio_1_5 || met.rise) return 1;
  return 0;
}

std::string_view criterion_of(const AKI_CRITERIA& met,
                              const AKI_LIMITS& limits) {
  if (met.ratio_3_0) return "3.0 times baseline or more";
  if (met.high && (met.ratio_1_5 || met.rise)) return limits.high_criterion;
  if (met.ratio_2_0) return "2.0 to 2.9 times baseline";
  if (met.ratio_1_5) return "1.5 to 1.9 times baseline";
  if (met.rise) return limits.rise_criterion;
  return "no creatinine criterion met";
}

// What must be true for the stage to hold; the calculation cannot know it.
std::string_view time_window_of(const AKI_CRITERIA& met) {
  if (met.ratio_1_5) {
    return "required: the 1.5-fold rise known or presumed to have occurred "
           "within the prior 7 days";
  }
  if (met.rise) return "required: the rise occurred within 48 hours";
  return "not applicable";
}

constexpr std::string_view falling_creatinine =
    "The current creatinine is below the baseline: a falling creatinine is "
    "not staged (recovery, or were the two entries swapped?).";

std::string risk_line(std::string_view label, double risk) {
  if (risk < least_shown_risk) {
    return kidney_text_line(label, "< 0.1 (%)");
  }
  return kidney_report_line(label, risk, 1, "%");
}

// A ratio or a rise shown to its decimals, cut towards zero after the
// tolerance of the stage's criteria: a value shown at a threshold has met
// it (1.4999 is 1.49, 2.4 ÷ 0.8 is 3.00).
std::string cut_to(double value, int decimals, double tolerance) {
  const double scale = std::pow(10.0, decimals);
  const double cut =
      std::trunc(std::fabs(value) * scale + tolerance * scale) / scale;
  return format_decimals(std::copysign(cut, value), decimals);
}

double finish(double result, CALCULATION_RECORD& record, std::string report) {
  record.result_text = format_number(result);
  record.report_text = std::move(report) + std::string(report_line_break);
  return result;
}

double ckd_risk(LAB_UNITS units, FORMULA_CONTEXT& context,
                CALCULATION_RECORD& record) {
  const double acr =
      units == LAB_UNITS::si ? record.acr_mg_mmol : record.acr_mg_g;
  const std::string_view gfr_category = kdigo_gfr_category(record.gfr);
  const int albuminuria = albuminuria_category(acr, units);
  const CKD_RISK risk = kdigo_ckd_risk(gfr_category, albuminuria);
  context.category_text = std::string(gfr_category);
  record.ckd_risk_level = risk.level;
  return finish(
      risk.level, record,
      kidney_text_line("GFR category", gfr_category) +
          kidney_text_line(
              "Albuminuria category",
              albuminuria_texts[static_cast<std::size_t>(albuminuria - 1)]) +
          kidney_text_line(
              "CKD risk (KDIGO heat map)",
              risk_texts[static_cast<std::size_t>(risk.level - 1)]) +
          kidney_text_line("Monitoring of eGFR and ACR", risk.monitoring));
}

double failure_risk(LAB_UNITS units, FORMULA_CONTEXT& context,
                    CALCULATION_RECORD& record) {
  std::string report;
  if (units == LAB_UNITS::si) {
    record.acr_mg_g = acr_mg_g_from_mg_mmol(record.acr_mg_mmol);
    report =
        kidney_report_line("Urine ACR in mg/g", record.acr_mg_g, 1, "mg/g");
  }
  const KFRE_REGION region =
      record.region == 1.0 ? KFRE_REGION::north_america : KFRE_REGION::other;
  const bool north_america = region == KFRE_REGION::north_america;
  context.method = north_america ? kfre_north_american_method : kfre_method;
  const SEX sex = sex_of(record);
  record.kidney_failure_risk_2_year =
      kidney_failure_risk(record.age, sex, record.gfr, record.acr_mg_g, region,
                          KFRE_HORIZON::two_years);
  record.kidney_failure_risk_5_year =
      kidney_failure_risk(record.age, sex, record.gfr, record.acr_mg_g, region,
                          KFRE_HORIZON::five_years);
  return finish(
      record.kidney_failure_risk_5_year, record,
      report +
          risk_line("2-year kidney failure risk",
                    record.kidney_failure_risk_2_year) +
          risk_line("5-year kidney failure risk",
                    record.kidney_failure_risk_5_year) +
          kidney_text_line("Baseline risks", north_america
                                                 ? north_american_baseline_text
                                                 : other_baseline_text));
}

double acute_kidney_injury(LAB_UNITS units, FORMULA_CONTEXT& context,
                           CALCULATION_RECORD& record) {
  const AKI_LIMITS& limits = aki_limits(units);
  const AKI_CRITERIA met = aki_criteria(record.baseline_creatinine,
                                        record.current_creatinine, limits);
  record.creatinine_ratio =
      record.current_creatinine / record.baseline_creatinine;
  record.creatinine_rise =
      record.current_creatinine - record.baseline_creatinine;
  const int stage = stage_of(met);
  record.aki_stage = stage;
  if (record.current_creatinine < record.baseline_creatinine) {
    context.cautions.emplace_back(falling_creatinine);
  }
  return finish(
      stage, record,
      kidney_text_line("Creatinine ratio (current / baseline)",
                       cut_to(record.creatinine_ratio, 2, ratio_tolerance)) +
          kidney_text_line("Creatinine rise",
                           cut_to(record.creatinine_rise, limits.decimals,
                                  limits.tolerance) +
                               " (" + std::string(limits.unit) + ")") +
          kidney_text_line("AKI stage (creatinine criteria)",
                           stage == 0 ? std::string("none")
                                      : "Stage " + std::to_string(stage)) +
          kidney_text_line("Criterion met", criterion_of(met, limits)) +
          kidney_text_line("Time window", time_window_of(met)) +
          kidney_text_line("Not assessed",
                           "urine output, kidney replacement therapy, eGFR "
                           "below 35 under 18"));
}

// FENa is read to 0.01 % about its 1 % threshold, FEUrea to 0.1 % about its
// 35 %; the pattern is that of the value as shown.
constexpr int fena_decimals = 2;
constexpr int feurea_decimals = 1;

double excretion(KIDNEY_RISK_CALCULATION calculation, LAB_UNITS units,
                 FORMULA_CONTEXT& context, CALCULATION_RECORD& record) {
  const bool sodium =
      calculation == KIDNEY_RISK_CALCULATION::fractional_excretion_sodium;
  const bool si = units == LAB_UNITS::si;
  record.fractional_excretion = fractional_excretion(
      sodium ? record.serum_sodium : record.serum_urea,
      sodium ? record.urine_sodium : record.urine_urea,
      si ? record.serum_creatinine_umol_l : record.serum_creatinine_mg_dl,
      si ? record.urine_creatinine_mmol_l : record.urine_creatinine_mg_dl,
      units);
  const double value = record.fractional_excretion;
  const std::string_view name = sodium ? "FENa" : "FEUrea";
  // The kidney excretes at most what it filters. A value that is not finite
  // is the engine's own "no finite value".
  if (std::isfinite(value) && value > 100.0) {
    context.no_result =
        std::string(name) + " " + format_number(value) +
        " % is above 100 %, more than the kidney filters: were the serum and "
        "urine values swapped, or a creatinine entered in another unit?";
    return value;
  }
  const int decimals = sodium ? fena_decimals : feurea_decimals;
  const double shown = parse_number(format_decimals(value, decimals));
  return finish(
      value, record,
      kidney_report_line(name, value, decimals, "%") +
          kidney_text_line("Pattern", sodium ? sodium_excretion_pattern(shown)
                                             : urea_excretion_pattern(shown)));
}

}  // namespace

// The reading of fena_method: below 1 % prerenal, above 3 % acute tubular
// necrosis.
std::string_view sodium_excretion_pattern(double fena) {
  if (fena < 1.0) return "below 1 %: prerenal azotaemia pattern";
  if (fena <= 3.0) return "1 to 3 %: indeterminate";
  return "above 3 %: acute tubular necrosis pattern";
}

// The reading of feurea_method: 35 % or below prerenal, also in patients on
// diuretics.
std::string_view urea_excretion_pattern(double feurea) {
  if (feurea <= 35.0)
    return "35 % or below: prerenal pattern, also under "
           "diuretics";
  return "above 35 %: not a prerenal pattern";
}

int albuminuria_category(double acr, LAB_UNITS units) {
  const double a2 = units == LAB_UNITS::si ? 3.0 : 30.0;
  const double a3 = units == LAB_UNITS::si ? 30.0 : 300.0;
  if (acr < a2) return 1;
  return acr < a3 ? 2 : 3;
}

CKD_RISK kdigo_ckd_risk(std::string_view gfr_category, int albuminuria) {
  const std::string_view first_word =
      gfr_category.substr(0, gfr_category.find(' '));
  for (const HEAT_MAP_ROW& row : heat_map) {
    if (row.gfr_category == first_word) {
      return row.by_albuminuria[static_cast<std::size_t>(albuminuria - 1)];
    }
  }
  return {0, {}};
}

double kidney_failure_risk(double age, SEX sex, double egfr, double acr_mg_g,
                           KFRE_REGION region, KFRE_HORIZON horizon) {
  const double male = sex == SEX::male ? 1.0 : 0.0;
  // The four terms summed from the left, as published.
  const double linear_predictor =
      -0.2201 * (age / 10.0 - 7.036) + 0.2467 * (male - 0.5642) -
      0.5567 * (egfr / 5.0 - 7.222) + 0.4510 * (std::log(acr_mg_g) - 5.137);
  const KFRE_BASELINE& baseline = region == KFRE_REGION::north_america
                                      ? north_american_baseline
                                      : other_baseline;
  const double survival = horizon == KFRE_HORIZON::two_years
                              ? baseline.two_years
                              : baseline.five_years;
  return 100.0 * (1.0 - std::pow(survival, std::exp(linear_predictor)));
}

double acr_mg_g_from_mg_mmol(double acr_mg_mmol) {
  return acr_mg_mmol / mg_mmol_per_mg_g;
}

int aki_stage(double baseline, double current, LAB_UNITS units) {
  return stage_of(aki_criteria(baseline, current, aki_limits(units)));
}

double fractional_excretion(double serum, double urine, double serum_creatinine,
                            double urine_creatinine, LAB_UNITS units) {
  // SI: × 1000 makes the urine creatinine in mmol/L µmol/L, as the serum
  // one.
  double denominator = serum * urine_creatinine;
  if (units == LAB_UNITS::si) denominator *= 1000.0;
  return (urine * serum_creatinine) / denominator * 100.0;
}

double kidney_risk_formula(const KIDNEY_RISK_PARAMETERS& parameters,
                           FORMULA_CONTEXT& context,
                           CALCULATION_RECORD& record) {
  switch (parameters.calculation) {
    case KIDNEY_RISK_CALCULATION::kdigo_ckd_risk:
      return ckd_risk(parameters.units, context, record);
    case KIDNEY_RISK_CALCULATION::kidney_failure_risk:
      return failure_risk(parameters.units, context, record);
    case KIDNEY_RISK_CALCULATION::aki_stage:
      return acute_kidney_injury(parameters.units, context, record);
    case KIDNEY_RISK_CALCULATION::fractional_excretion_sodium:
    case KIDNEY_RISK_CALCULATION::fractional_excretion_urea:
      return excretion(parameters.calculation, parameters.units, context,
                       record);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

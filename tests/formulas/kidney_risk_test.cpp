// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_risk.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_format.h"
#include "support/kidney_inputs.h"

namespace {

// The parameters of the calculations tested here: the calculation and the
// units of its laboratory values.
constexpr KIDNEY_RISK_PARAMETERS ckd_risk_mg_g{
    KIDNEY_RISK_CALCULATION::kdigo_ckd_risk};
constexpr KIDNEY_RISK_PARAMETERS ckd_risk_mg_mmol{
    KIDNEY_RISK_CALCULATION::kdigo_ckd_risk, LAB_UNITS::si};
constexpr KIDNEY_RISK_PARAMETERS kfre_mg_g{
    KIDNEY_RISK_CALCULATION::kidney_failure_risk};
constexpr KIDNEY_RISK_PARAMETERS kfre_mg_mmol{
    KIDNEY_RISK_CALCULATION::kidney_failure_risk, LAB_UNITS::si};
constexpr KIDNEY_RISK_PARAMETERS aki_mg_dl{KIDNEY_RISK_CALCULATION::aki_stage};
constexpr KIDNEY_RISK_PARAMETERS aki_umol_l{KIDNEY_RISK_CALCULATION::aki_stage,
                                            LAB_UNITS::si};
constexpr KIDNEY_RISK_PARAMETERS fena_conventional{
    KIDNEY_RISK_CALCULATION::fractional_excretion_sodium};
constexpr KIDNEY_RISK_PARAMETERS fena_si{
    KIDNEY_RISK_CALCULATION::fractional_excretion_sodium, LAB_UNITS::si};
constexpr KIDNEY_RISK_PARAMETERS feurea_conventional{
    KIDNEY_RISK_CALCULATION::fractional_excretion_urea};
constexpr KIDNEY_RISK_PARAMETERS feurea_si{
    KIDNEY_RISK_CALCULATION::fractional_excretion_urea, LAB_UNITS::si};

bool si(const KIDNEY_RISK_PARAMETERS& parameters) {
  return parameters.units == LAB_UNITS::si;
}

std::string line(const std::string& label, const std::string& text) {
  return label + " : " + text + " \r\n";
}

}  // namespace

TEST(kidney_risk, kdigo_heat_map_worked_examples) {
  struct CASE {
    KIDNEY_RISK_PARAMETERS parameters;
    double egfr;
    double acr;
    const char* gfr_category;
    const char* albuminuria;
    const char* level;
    const char* risk;
    const char* monitoring;
  };
  const char* low =
      "low risk (no CKD if there are no other markers of kidney damage)";
  const CASE cases[] = {
      {ckd_risk_mg_g, 95, 10, g1, "A1 (normal to mildly increased)", "1", low,
       "1 time per year, if CKD"},
      {ckd_risk_mg_g, 72, 45, g2, "A2 (moderately increased)", "2",
       "moderately increased risk", "1 time per year"},
      {ckd_risk_mg_g, 40, 29.99, g3b, "A1 (normal to mildly increased)", "3",
       "high risk", "2 times per year"},
      {ckd_risk_mg_g, 59.99, 300, g3a, "A3 (severely increased)", "4",
       "very high risk", "3 times per year"},
      {ckd_risk_mg_g, 10, 1000, g5, "A3 (severely increased)", "4",
       "very high risk", "4 or more times per year"},
      {ckd_risk_mg_mmol, 60, 2.99, g2, "A1 (normal to mildly increased)", "1",
       low, "1 time per year, if CKD"},
      {ckd_risk_mg_mmol, 60, 3, g2, "A2 (moderately increased)", "2",
       "moderately increased risk", "1 time per year"},
      {ckd_risk_mg_mmol, 44, 30, g3b, "A3 (severely increased)", "4",
       "very high risk", "3 times per year"},
      {ckd_risk_mg_mmol, 20, 25, g4, "A2 (moderately increased)", "4",
       "very high risk", "3 times per year"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(si(c.parameters) ? "mg/mmol " : "mg/g ") +
                 format_number(c.egfr) + " " + format_number(c.acr));
    // The ACR goes into the slot of the mode's unit only; the other slot
    // holds a value that would change the category if it were read.
    const bool mg_g = !si(c.parameters);
    const FORMULA_RUN result = run_on_entries(
        kidney_risk_formula, c.parameters, [&](CALCULATION_RECORD& r) {
          r.gfr = c.egfr;
          r.acr_mg_g = mg_g ? c.acr : 5000.0;
          r.acr_mg_mmol = mg_g ? 500.0 : c.acr;
        });
    EXPECT_EQ(result.record.result_text, c.level);
    EXPECT_EQ(result.record.report_text,
              line("GFR category", c.gfr_category) +
                  line("Albuminuria category", c.albuminuria) +
                  line("CKD risk (KDIGO heat map)", c.risk) +
                  line("Monitoring of eGFR and ACR", c.monitoring) + "\r\n");
  }
}

TEST(kidney_risk, albuminuria_category_includes_its_lower_limit_in_each_unit) {
  struct CASE {
    double acr;
    LAB_UNITS units;
    int category;
  };
  const CASE cases[] = {
      {0, LAB_UNITS::conventional, 1},   {29.999, LAB_UNITS::conventional, 1},
      {30, LAB_UNITS::conventional, 2},  {299.999, LAB_UNITS::conventional, 2},
      {300, LAB_UNITS::conventional, 3}, {0, LAB_UNITS::si, 1},
      {2.999, LAB_UNITS::si, 1},         {3, LAB_UNITS::si, 2},
      {29.999, LAB_UNITS::si, 2},        {30, LAB_UNITS::si, 3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(format_number(c.acr));
    EXPECT_EQ(albuminuria_category(c.acr, c.units), c.category);
  }
}

TEST(kidney_risk, heat_map_has_the_levels_of_the_kdigo_grid) {
  // KDIGO 2024 heat map (the same 18 cells as kidney.epi), with the
  // monitoring numbers of the 2012 grid.
  struct CASE {
    const char* category;
    int levels[3];
    const char* monitoring[3];
  };
  const CASE cases[] = {
      {g1,
       {1, 2, 3},
       {"1 time per year, if CKD", "1 time per year", "2 times per year"}},
      {g2,
       {1, 2, 3},
       {"1 time per year, if CKD", "1 time per year", "2 times per year"}},
      {g3a,
       {2, 3, 4},
       {"1 time per year", "2 times per year", "3 times per year"}},
      {g3b,
       {3, 4, 4},
       {"2 times per year", "3 times per year", "3 times per year"}},
      {g4,
       {4, 4, 4},
       {"3 times per year", "3 times per year", "4 or more times per year"}},
      {g5,
       {4, 4, 4},
       {"4 or more times per year", "4 or more times per year",
        "4 or more times per year"}},
  };
  for (const CASE& c : cases) {
    for (int a = 1; a <= 3; ++a) {
      SCOPED_TRACE(std::string(c.category) + " A" + std::to_string(a));
      const CKD_RISK risk = kdigo_ckd_risk(c.category, a);
      EXPECT_EQ(risk.level, c.levels[a - 1]);
      EXPECT_EQ(risk.monitoring, c.monitoring[a - 1]);
    }
  }
}

TEST(kidney_risk, kfre_worked_examples_and_the_documented_one) {
  struct CASE {
    KIDNEY_RISK_PARAMETERS parameters;
    double age;
    double sex;
    double egfr;
    double acr;
    double region;  // As stored: 1 North America, 0 other.
    const char* two_year;
    const char* five_year;       // The result.
    const char* two_year_shown;  // To 0.1 %, as the report shows them.
    const char* five_year_shown;
  };
  const CASE cases[] = {
      // The kfre package's documented example: 44.66 % and 89.89 %.
      {kfre_mg_g, 57.28, female, 15, 1762.00184, 0, "44.6617", "89.8856",
       "44.7", "89.9"},
      {kfre_mg_g, 60, male, 30, 300, 1, "8.63275", "24.5626", "8.6", "24.6"},
      {kfre_mg_g, 60, male, 30, 300, 0, "5.86286", "20.8598", "5.9", "20.9"},
      {kfre_mg_g, 70, female, 45, 30, 0, "0.252099", "0.972652", "0.3", "1.0"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.five_year);
    const FORMULA_RUN result = run_on_entries(
        kidney_risk_formula, c.parameters, [&](CALCULATION_RECORD& r) {
          r.age = c.age;
          r.sex = c.sex;
          r.gfr = c.egfr;
          r.acr_mg_g = c.acr;
          r.acr_mg_mmol = 1.0;  // Never read in mg/g.
          r.region = c.region;
        });
    EXPECT_EQ(format_number(result.record.kidney_failure_risk_2_year),
              c.two_year);
    EXPECT_EQ(result.record.result_text, c.five_year);
    EXPECT_EQ(
        result.record.report_text,
        "2-year kidney failure risk : " + std::string(c.two_year_shown) +
            " (%) \r\n5-year kidney failure risk : " + c.five_year_shown +
            " (%) \r\nBaseline risks : " +
            (c.region == 1 ? "North America" : "Other (non-North American)") +
            " \r\n\r\n");
  }
}

TEST(kidney_risk, kfre_in_mg_mmol_shows_the_acr_in_mg_g_first) {
  const FORMULA_RUN result = run_on_entries(
      kidney_risk_formula, kfre_mg_mmol, [](CALCULATION_RECORD& r) {
        r.age = 65;
        r.sex = male;
        r.gfr = 35;
        r.acr_mg_mmol = 33.9;
        r.acr_mg_g = 1.0;  // Overwritten by the conversion.
        r.region = 0;
      });
  EXPECT_EQ(result.record.result_text, "11.3121");
  EXPECT_EQ(format_number(result.record.acr_mg_g), "299.682");
  EXPECT_EQ(format_number(result.record.kidney_failure_risk_2_year), "3.05264");
  EXPECT_EQ(result.record.report_text,
            "Urine ACR in mg/g : 299.7 (mg/g) \r\n"
            "2-year kidney failure risk : 3.1 (%) \r\n"
            "5-year kidney failure risk : 11.3 (%) \r\n"
            "Baseline risks : Other (non-North American) \r\n\r\n");
}

TEST(kidney_risk, aki_worked_examples) {
  struct CASE {
    KIDNEY_RISK_PARAMETERS parameters;
    double baseline;
    double current;
    const char* ratio;  // As the report shows them: cut to 0.01 (0.1
    const char* rise;   // µmol/L), after the stage's tolerance.
    const char* stage;  // The result.
    const char* criterion;
    const char* window;
  };
  const char* seven_days =
      "required: the 1.5-fold rise known or presumed to have occurred within "
      "the prior 7 days";
  const char* two_days = "required: the rise occurred within 48 hours";
  const CASE cases[] = {
      {aki_mg_dl, 1.0, 1.2, "1.20", "0.20", "0", "no creatinine criterion met",
       "not applicable"},
      {aki_mg_dl, 1.0, 1.3, "1.30", "0.30", "1", "rise of 0.3 mg/dL or more",
       two_days},
      // 1.2 − 0.9 is 0.29999999999999993 in double precision.
      {aki_mg_dl, 0.9, 1.2, "1.33", "0.30", "1", "rise of 0.3 mg/dL or more",
       two_days},
      {aki_mg_dl, 0.7, 1.05, "1.50", "0.35", "1", "1.5 to 1.9 times baseline",
       seven_days},
      {aki_mg_dl, 1.0, 2.0, "2.00", "1.00", "2", "2.0 to 2.9 times baseline",
       seven_days},
      // 2.4 ÷ 0.8 is 2.9999999999999996.
      {aki_mg_dl, 0.8, 2.4, "3.00", "1.60", "3", "3.0 times baseline or more",
       seven_days},
      {aki_mg_dl, 3.0, 4.2, "1.40", "1.20", "3",
       "4.0 mg/dL or more with an AKI-defining rise", two_days},
      // 4.0 mg/dL or more without the rise that defines an AKI.
      {aki_mg_dl, 3.9, 4.1, "1.05", "0.20", "0", "no creatinine criterion met",
       "not applicable"},
      {aki_umol_l, 88.4, 114.9, "1.29", "26.5", "1",
       "rise of 26.5 µmol/L or more", two_days},
      {aki_umol_l, 88.4, 114.8, "1.29", "26.4", "0",
       "no creatinine criterion met", "not applicable"},
      {aki_umol_l, 300, 354, "1.18", "54.0", "3",
       "353.6 µmol/L or more with an AKI-defining rise", two_days},
      {aki_umol_l, 88.4, 265.2, "3.00", "176.8", "3",
       "3.0 times baseline or more", seven_days},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(si(c.parameters) ? "µmol/L " : "mg/dL ") +
                 format_number(c.baseline) + " " + format_number(c.current));
    const FORMULA_RUN result = run_on_entries(
        kidney_risk_formula, c.parameters, [&](CALCULATION_RECORD& r) {
          r.baseline_creatinine = c.baseline;
          r.current_creatinine = c.current;
        });
    const std::string unit = si(c.parameters) ? "µmol/L" : "mg/dL";
    const std::string stage =
        std::string(c.stage) == "0" ? "none" : "Stage " + std::string(c.stage);
    EXPECT_EQ(result.record.result_text, c.stage);
    EXPECT_EQ(
        result.record.report_text,
        line("Creatinine ratio (current / baseline)", c.ratio) +
            line("Creatinine rise", std::string(c.rise) + " (" + unit + ")") +
            line("AKI stage (creatinine criteria)", stage) +
            line("Criterion met", c.criterion) + line("Time window", c.window) +
            line("Not assessed",
                 "urine output, kidney replacement therapy, eGFR below "
                 "35 under 18") +
            "\r\n");
    EXPECT_TRUE(result.context.cautions.empty());
  }
}

TEST(kidney_risk, aki_stage_is_reached_at_each_limit_and_not_a_hair_below) {
  // Baselines low enough that the rise of 0.3 mg/dL plays no part in the
  // ratio cases.
  struct CASE {
    double baseline;
    double current;
    LAB_UNITS units;
    int stage;
  };
  const CASE cases[] = {
      {0.4, 0.6, LAB_UNITS::conventional, 1},
      {0.4, 0.5999, LAB_UNITS::conventional, 0},
      {0.2, 0.4, LAB_UNITS::conventional, 2},
      {0.2, 0.3999, LAB_UNITS::conventional, 1},
      {0.1, 0.3, LAB_UNITS::conventional,
       3},  // 0.3 ÷ 0.1 is 2.9999999999999996.
      {0.1, 0.2999, LAB_UNITS::conventional, 2},
      {1.0, 1.3, LAB_UNITS::conventional, 1},
      {1.0, 1.2999, LAB_UNITS::conventional, 0},
      {100, 126.5, LAB_UNITS::si, 1},
      {100, 126.4999, LAB_UNITS::si, 0},
      // 4.0 mg/dL (353.6 µmol/L) with the rise, and a hair below it.
      {3.7, 4.0, LAB_UNITS::conventional, 3},
      {3.6999, 3.9999, LAB_UNITS::conventional, 1},
      {327.1, 353.6, LAB_UNITS::si, 3},
      {327.0999, 353.5999, LAB_UNITS::si, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(format_number(c.baseline) + " " + format_number(c.current));
    EXPECT_EQ(aki_stage(c.baseline, c.current, c.units), c.stage);
  }
}

TEST(kidney_risk, aki_falling_creatinine_is_not_staged_and_says_why) {
  const FORMULA_RUN result =
      run_on_entries(kidney_risk_formula, aki_mg_dl, [](CALCULATION_RECORD& r) {
        r.baseline_creatinine = 1.5;
        r.current_creatinine = 1.2;
      });
  EXPECT_EQ(result.record.result_text, "0");
  EXPECT_NE(result.record.report_text.find("Creatinine ratio (current / "
                                           "baseline) : 0.80 \r\n"
                                           "Creatinine rise : -0.30 (mg/dL) "),
            std::string::npos);
  ASSERT_EQ(result.context.cautions.size(), 1u);
  EXPECT_EQ(result.context.cautions[0],
            "The current creatinine is below the baseline: a falling "
            "creatinine is not staged (recovery, or were the two entries "
            "swapped?).");
}

TEST(kidney_risk, fractional_excretion_worked_examples) {
  struct CASE {
    KIDNEY_RISK_PARAMETERS parameters;
    double serum;  // Sodium, or urea (nitrogen).
    double urine;
    double serum_creatinine;
    double urine_creatinine;
    const char* percent;  // The result.
    const char* shown;    // To 0.01 % (FENa) or 0.1 % (FEUrea).
    const char* pattern;
  };
  const char* prerenal = "below 1 %: prerenal azotaemia pattern";
  const char* indeterminate = "1 to 3 %: indeterminate";
  const char* atn = "above 3 %: acute tubular necrosis pattern";
  const char* low_urea =
      "35 % or below: prerenal pattern, also under diuretics";
  const char* high_urea = "above 35 %: not a prerenal pattern";
  const CASE cases[] = {
      {fena_conventional, 140, 20, 2.0, 100, "0.285714", "0.29", prerenal},
      {fena_conventional, 140, 14, 1.0, 10, "1", "1.00", indeterminate},
      {fena_conventional, 140, 42, 1.0, 10, "3", "3.00", indeterminate},
      {fena_conventional, 135, 60, 3.0, 50, "2.66667", "2.67", indeterminate},
      {fena_conventional, 130, 80, 4.0, 60, "4.10256", "4.10", atn},
      {fena_si, 140, 20, 176.8, 8.84, "0.285714", "0.29", prerenal},
      {fena_si, 130, 80, 353.6, 5, "4.352", "4.35", atn},
      {feurea_conventional, 40, 300, 2.0, 100, "15", "15.0", low_urea},
      {feurea_conventional, 30, 280, 1.5, 40, "35", "35.0", low_urea},
      {feurea_conventional, 50, 500, 4.0, 60, "66.6667", "66.7", high_urea},
      {feurea_si, 10, 150, 150, 10, "22.5", "22.5", low_urea},
      {feurea_si, 20, 200, 250, 5, "50", "50.0", high_urea},
  };
  for (const CASE& c : cases) {
    const bool sodium = c.parameters.calculation ==
                        KIDNEY_RISK_CALCULATION::fractional_excretion_sodium;
    const bool si_units = si(c.parameters);
    SCOPED_TRACE(std::string(sodium ? "FENa " : "FEUrea ") +
                 (si_units ? "SI " : "") + c.percent);
    // Each entry goes into its mode's slot only; the others hold values that
    // would change the result if they were read.
    const FORMULA_RUN result = run_on_entries(
        kidney_risk_formula, c.parameters, [&](CALCULATION_RECORD& r) {
          r.serum_sodium = sodium ? c.serum : 99.0;
          r.urine_sodium = sodium ? c.urine : 99.0;
          r.serum_urea = sodium ? 99.0 : c.serum;
          r.urine_urea = sodium ? 99.0 : c.urine;
          r.serum_creatinine_mg_dl = si_units ? 9.0 : c.serum_creatinine;
          r.serum_creatinine_umol_l = si_units ? c.serum_creatinine : 900.0;
          r.urine_creatinine_mg_dl = si_units ? 9.0 : c.urine_creatinine;
          r.urine_creatinine_mmol_l = si_units ? c.urine_creatinine : 9.0;
        });
    EXPECT_EQ(result.record.result_text, c.percent);
    EXPECT_EQ(result.record.report_text,
              line(sodium ? "FENa" : "FEUrea", std::string(c.shown) + " (%)") +
                  line("Pattern", c.pattern) + "\r\n");
  }
}

TEST(kidney_risk, excretion_patterns_change_at_1_3_and_35_percent) {
  EXPECT_EQ(sodium_excretion_pattern(0.999),
            "below 1 %: prerenal azotaemia pattern");
  EXPECT_EQ(sodium_excretion_pattern(1.0), "1 to 3 %: indeterminate");
  EXPECT_EQ(sodium_excretion_pattern(3.0), "1 to 3 %: indeterminate");
  EXPECT_EQ(sodium_excretion_pattern(3.001),
            "above 3 %: acute tubular necrosis pattern");
  EXPECT_EQ(urea_excretion_pattern(35.0),
            "35 % or below: prerenal pattern, also under diuretics");
  EXPECT_EQ(urea_excretion_pattern(35.001),
            "above 35 %: not a prerenal pattern");
}

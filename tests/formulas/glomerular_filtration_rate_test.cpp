// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/glomerular_filtration_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct RUN {
  CALCULATION_RECORD record;
  FORMULA_CONTEXT context;
};

// Each creatinine slot holds its own value: the formula reads the one of the
// parameters' unit.
RUN run(const GFR_PARAMETERS& parameters, double age, double creatinine_mg_dl,
        double creatinine_umol_l) {
  RUN result;
  result.record.age = age;
  result.record.serum_creatinine_mg_dl = creatinine_mg_dl;
  result.record.serum_creatinine_umol_l = creatinine_umol_l;
  gfr_formula(parameters, result.context, result.record);
  return result;
}

// The calculations tested one by one.
constexpr GFR_PARAMETERS male_other{SEX::male, &mdrd_other, creatinine_mg_dl};
constexpr GFR_PARAMETERS female_other{SEX::female, &mdrd_other,
                                      creatinine_mg_dl};
constexpr GFR_PARAMETERS male_black{SEX::male, &mdrd_black, creatinine_mg_dl};
constexpr GFR_PARAMETERS male_japanese{SEX::male, &mdrd_japanese,
                                       creatinine_mg_dl};

constexpr const char* high = " (high) ";
constexpr const char* normal = " (normal) ";
constexpr const char* low = " (low) ";
constexpr const char* chronic = " (sign of chronic kidney disease) ";
constexpr const char* failure =
    " (kidney failure and requires immediate treatments) ";

TEST(glomerular_filtration_rate, male_other_race_at_50_years_by_creatinine) {
  struct STAGE_CASE {
    double creatinine;
    const char* report;
  };
  const STAGE_CASE cases[] = {
      {0.7, "GFR : 126.876 (high) \r\n\r\n"},
      {1.0, "GFR : 84.0663 (low) \r\n\r\n"},
      {1.5, "GFR : 52.6517 (sign of chronic kidney disease) \r\n\r\n"},
      {6.0,
       "GFR : 10.6325 (kidney failure and requires immediate treatments) "
       "\r\n\r\n"},
  };
  for (const STAGE_CASE& c : cases) {
    SCOPED_TRACE(c.creatinine);
    const RUN result = run(male_other, 50.0, c.creatinine, 1e9);
    EXPECT_EQ(result.record.report_text, c.report);
  }
}

TEST(glomerular_filtration_rate, race_factor_lifts_black_patients_to_normal) {
  const RUN other = run(male_other, 50.0, 1.0, 0.0);
  const RUN black = run(male_black, 50.0, 1.0, 0.0);
  EXPECT_EQ(other.context.category_text, low);
  EXPECT_EQ(black.record.report_text, "GFR : 101.72 (normal) \r\n\r\n");
  // 84.0663 × 1.21 = 101.720.
  EXPECT_NEAR(black.record.gfr, 101.720, 0.001);
}

// Inputs found to give a GFR of exactly a stage boundary for a man of other
// race in mg/dL, or the nearest values reachable on either side of it.
struct BOUNDARY_CASE {
  double age;
  double creatinine;
  double boundary;
  int side;  // -1 just below, 0 exactly, +1 just above the boundary.
  const char* stage;
};

TEST(glomerular_filtration_rate, stage_boundaries_belong_to_the_stated_stage) {
  const BOUNDARY_CASE cases[] = {
      {24, 0.83587118755250445, 120, +1, high},
      {24, 0.83587118755250456, 120, 0, normal},
      {20, 1.1074749755639759, 90, 0, normal},
      {20, 1.1074749755639761, 90, -1, low},
      {25, 1.5131381183934023, 60, +1, low},
      {25, 1.5131381183934025, 60, 0, chronic},
      {27, 4.9626627989567496, 15, +1, chronic},
      {27, 4.9626627989567504, 15, 0, failure},
  };
  for (const BOUNDARY_CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boundary << " side " << c.side);
    const RUN result = run(male_other, c.age, c.creatinine, 0.0);
    const double gfr = result.record.gfr;
    const int side = gfr < c.boundary ? -1 : gfr > c.boundary ? 1 : 0;
    ASSERT_EQ(side, c.side);
    ASSERT_NEAR(gfr, c.boundary, 1e-9);
    EXPECT_EQ(result.context.category_text, c.stage);
  }
}

TEST(glomerular_filtration_rate, every_mode_uses_its_race_sex_and_unit) {
  struct MODE_CASE {
    GFR_PARAMETERS parameters;
    const char* result;
  };
  // Age 60, serum creatinine 1.2 mg/dL or 106.08 µmol/L.
  const MODE_CASE cases[] = {
      {GFR_PARAMETERS{SEX::male, &mdrd_black, creatinine_mg_dl}, "79.4252"},
      {GFR_PARAMETERS{SEX::female, &mdrd_black, creatinine_mg_dl}, "58.9335"},
      {GFR_PARAMETERS{SEX::male, &mdrd_black, creatinine_umol_l}, "79.4252"},
      {GFR_PARAMETERS{SEX::female, &mdrd_black, creatinine_umol_l}, "58.9335"},
      {GFR_PARAMETERS{SEX::male, &mdrd_japanese, creatinine_mg_dl}, "49.0736"},
      {GFR_PARAMETERS{SEX::female, &mdrd_japanese, creatinine_mg_dl},
       "36.2654"},
      {GFR_PARAMETERS{SEX::male, &mdrd_japanese, creatinine_umol_l}, "49.0736"},
      {GFR_PARAMETERS{SEX::female, &mdrd_japanese, creatinine_umol_l},
       "36.2654"},
      {GFR_PARAMETERS{SEX::male, &mdrd_chinese, creatinine_mg_dl}, "67.149"},
      {GFR_PARAMETERS{SEX::female, &mdrd_chinese, creatinine_mg_dl}, "53.0477"},
      {GFR_PARAMETERS{SEX::male, &mdrd_chinese, creatinine_umol_l}, "67.149"},
      {GFR_PARAMETERS{SEX::female, &mdrd_chinese, creatinine_umol_l},
       "53.0477"},
      {GFR_PARAMETERS{SEX::male, &mdrd_other, creatinine_mg_dl}, "65.6407"},
      {GFR_PARAMETERS{SEX::female, &mdrd_other, creatinine_mg_dl}, "48.7054"},
      {GFR_PARAMETERS{SEX::male, &mdrd_other, creatinine_umol_l}, "65.6407"},
      {GFR_PARAMETERS{SEX::female, &mdrd_other, creatinine_umol_l}, "48.7054"},
  };
  for (const MODE_CASE& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.parameters.sex == SEX::female ? "female " : "male ")
                 << c.parameters.race->coefficient << " "
                 << c.parameters.creatinine.per_mg_dl);
    // The slot of the other unit holds a value that would change the result.
    const bool micromoles =
        c.parameters.creatinine.slot == creatinine_umol_l.slot;
    const RUN result = micromoles ? run(c.parameters, 60.0, 5.0, 106.08)
                                  : run(c.parameters, 60.0, 1.2, 500.0);
    EXPECT_EQ(result.record.result_text, c.result);
  }
}

TEST(glomerular_filtration_rate, micromoles_are_divided_by_88_4) {
  struct RACE_AND_SEX {
    const MDRD_COEFFICIENTS* race;
    SEX sex;
  };
  const RACE_AND_SEX cases[] = {{&mdrd_black, SEX::male},
                                {&mdrd_japanese, SEX::female},
                                {&mdrd_chinese, SEX::male},
                                {&mdrd_other, SEX::male}};
  for (const RACE_AND_SEX& c : cases) {
    SCOPED_TRACE(c.race->coefficient);
    const RUN milligrams =
        run({c.sex, c.race, creatinine_mg_dl}, 45.0, 1.0, 0.0);
    const RUN micromoles =
        run({c.sex, c.race, creatinine_umol_l}, 45.0, 0.0, 88.4);
    EXPECT_EQ(micromoles.record.gfr, milligrams.record.gfr);
    EXPECT_EQ(micromoles.record.report_text, milligrams.record.report_text);
  }
}

TEST(glomerular_filtration_rate, infinite_zero_and_nan_results) {
  const RUN zero_age = run(female_other, 0.0, 1.0, 0.0);
  EXPECT_EQ(zero_age.record.report_text, "GFR : inf (high) \r\n\r\n");

  const RUN zero_creatinine = run(male_japanese, 50.0, 0.0, 0.0);
  EXPECT_EQ(zero_creatinine.record.report_text, "GFR : inf (high) \r\n\r\n");

  // An infinite creatinine gives a GFR of exactly 0, which has no stage.
  const RUN zero =
      run(male_other, 50.0, std::numeric_limits<double>::infinity(), 0.0);
  EXPECT_EQ(zero.record.gfr, 0.0);
  EXPECT_EQ(zero.record.report_text, "GFR : 0\r\n\r\n");

  const RUN negative = run(male_other, 50.0, -1.0, 0.0);
  ASSERT_TRUE(std::isnan(negative.record.gfr));
  EXPECT_EQ(negative.context.category_text, "");
  EXPECT_EQ(negative.record.report_text,
            "GFR : " + negative.record.result_text + "\r\n\r\n");
}

}  // namespace

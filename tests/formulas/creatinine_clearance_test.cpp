// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/creatinine_clearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The parameters of the four calculations: the sex factor, the creatinine's
// slot and factor, and the normal range of the sex. In µmol/L the factors
// 1.23 and 1.04 fold in 72 and 88.4 µmol/L per mg/dL.
constexpr CLEARANCE_PARAMETERS male_mg_dl{
    1.0, &CALCULATION_RECORD::serum_creatinine_mg_dl, 72.0,
    male_clearance_range};
constexpr CLEARANCE_PARAMETERS female_mg_dl{
    0.85, &CALCULATION_RECORD::serum_creatinine_mg_dl, 72.0,
    female_clearance_range};
constexpr CLEARANCE_PARAMETERS male_umol_l{
    1.23, &CALCULATION_RECORD::serum_creatinine_umol_l, 1.0,
    male_clearance_range};
constexpr CLEARANCE_PARAMETERS female_umol_l{
    1.04, &CALCULATION_RECORD::serum_creatinine_umol_l, 1.0,
    female_clearance_range};

struct CLEARANCE_CASE {
  CLEARANCE_PARAMETERS parameters;
  double age;
  double weight_kg;
  double serum_creatinine;
  const char* result;
  const char* why;
};

// The serum creatinine goes into the slot of the parameters' unit; the other
// slot holds a value that would change the result if it were read.
CALCULATION_RECORD run(const CLEARANCE_CASE& c, bool micromoles) {
  CALCULATION_RECORD record;
  record.age = c.age;
  record.weight_kg = c.weight_kg;
  record.serum_creatinine_mg_dl = micromoles ? 7.0 : c.serum_creatinine;
  record.serum_creatinine_umol_l = micromoles ? c.serum_creatinine : 7.0;
  FORMULA_CONTEXT context;
  creatinine_clearance_formula(c.parameters, context, record);
  return record;
}

TEST(creatinine_clearance, cockcroft_gault_by_sex_and_unit) {
  const CLEARANCE_CASE milligram_cases[] = {
      {male_mg_dl, 40, 72, 1.0, "100", "male"},
      {female_mg_dl, 40, 72, 1.0, "85", "female × 0.85"},
      {male_mg_dl, 140, 72, 1.0, "0", "age 140"},
      {female_mg_dl, 140, 72, 1.0, "0", "age 140"},
      {male_mg_dl, 150, 72, 1.0, "-10", "age above 140"},
      {male_mg_dl, 40, 72, 0.0, "inf", "no creatinine"},
      {female_mg_dl, 65, 58, 1.3, "39.5032", ""},
  };
  for (const CLEARANCE_CASE& c : milligram_cases) {
    SCOPED_TRACE(c.why);
    const CALCULATION_RECORD record = run(c, false);
    EXPECT_EQ(record.result_text, c.result);
  }
  const CLEARANCE_CASE micromole_cases[] = {
      {male_umol_l, 40, 72, 123, "72", "male × 1.23"},
      {female_umol_l, 40, 72, 104, "72", "female × 1.04"},
      {male_umol_l, 140, 72, 88.4, "0", "age 140"},
      {female_umol_l, 140, 72, 88.4, "0", "age 140"},
      {male_umol_l, 40, 72, 88.4, "100.181",
       "1.0 mg/dL gives a little more than in mg/dL"},
  };
  for (const CLEARANCE_CASE& c : micromole_cases) {
    SCOPED_TRACE(c.why);
    const CALCULATION_RECORD record = run(c, true);
    EXPECT_EQ(record.result_text, c.result);
  }
}

TEST(creatinine_clearance, report_shows_the_normal_range_of_the_sex) {
  struct REPORT_CASE {
    CLEARANCE_PARAMETERS parameters;
    bool micromoles;
    const char* report;
  };
  const REPORT_CASE cases[] = {
      {male_mg_dl, false,
       "Creatinine Clearance : 50 (mL/min) \r\n\r\n"
       "(Normal Range : 97 - 137 (mL/min))"},
      {female_mg_dl, false,
       "Creatinine Clearance : 42.5 (mL/min) \r\n\r\n"
       "(Normal Range : 88 - 128 (mL/min))"},
      {male_umol_l, true,
       "Creatinine Clearance : 61.5 (mL/min) \r\n\r\n"
       "(Normal Range : 97 - 137 (mL/min))"},
      {female_umol_l, true,
       "Creatinine Clearance : 52 (mL/min) \r\n\r\n"
       "(Normal Range : 88 - 128 (mL/min))"},
  };
  for (const REPORT_CASE& c : cases) {
    SCOPED_TRACE(c.report);
    // 2 mg/dL, or 144 µmol/L: half the clearance of the first examples.
    const CLEARANCE_CASE inputs{c.parameters, 40, 72, c.micromoles ? 144 : 2.0,
                                "",           ""};
    const CALCULATION_RECORD record = run(inputs, c.micromoles);
    EXPECT_EQ(record.report_text, c.report);
    EXPECT_DOUBLE_EQ(record.creatinine_clearance,
                     std::stod(record.result_text));
  }
}

TEST(creatinine_clearance, zero_age_factor_and_zero_creatinine_give_nan) {
  CALCULATION_RECORD record;
  record.age = 140.0;
  record.weight_kg = 70.0;
  record.serum_creatinine_mg_dl = 0.0;
  FORMULA_CONTEXT context;
  creatinine_clearance_formula(male_mg_dl, context, record);
  EXPECT_TRUE(std::isnan(record.creatinine_clearance));
}

}  // namespace

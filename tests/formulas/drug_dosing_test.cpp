// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/drug_dosing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The parameters of the three calculations: the urine output's slot and the
// minutes of its time base.
constexpr DOSING_PARAMETERS per_minute{
    &CALCULATION_RECORD::urine_output_per_minute, 1.0};
constexpr DOSING_PARAMETERS per_hour{&CALCULATION_RECORD::urine_output_per_hour,
                                     60.0};
constexpr DOSING_PARAMETERS per_day{&CALCULATION_RECORD::urine_output_per_day,
                                    1440.0};

struct PATIENT {
  double height_cm = 170.0;
  double weight_kg = 70.0;
  double serum_creatinine = 1.0;
  double urine_creatinine = 100.0;
  double urine_output = 1.0;  // In the time base of the parameters.
  double excretion_percent = 50.0;
  double dose = 100.0;
  double interval = 8.0;
};

// The urine output goes into the slot of the parameters; the other two slots
// hold values that would change the result if they were read.
CALCULATION_RECORD run(const DOSING_PARAMETERS& parameters,
                       const PATIENT& patient,
                       FORMULA_CONTEXT* context_out = nullptr) {
  CALCULATION_RECORD record;
  record.height_cm = patient.height_cm;
  record.weight_kg = patient.weight_kg;
  record.serum_creatinine_mg_dl = patient.serum_creatinine;
  record.urine_creatinine_mg_dl = patient.urine_creatinine;
  record.urine_output_per_minute = 999.0;
  record.urine_output_per_hour = 999.0;
  record.urine_output_per_day = 999.0;
  record.*parameters.urine_output = patient.urine_output;
  record.free_drug_excretion_percent = patient.excretion_percent;
  record.normal_dose = patient.dose;
  record.normal_interval = patient.interval;
  FORMULA_CONTEXT context;
  drug_dosing_formula(parameters, context, record);
  if (context_out != nullptr) *context_out = context;
  return record;
}

constexpr const char* not_both =
    "Use the adjusted dose at the normal interval, or the normal dose at the "
    "adjusted interval, not both.";

const std::string expected_report =
    "Creatinine Clearance : 95.5955\r\n"
    "Adjusted drug dosage for patients : 97.7978\r\n"
    "Adjusted drug dosing interval for patients : 8.18015\r\n"
    "\r\n"
    "Drug dosage for normal kidney patients : 100\r\n"
    "Dosing interval for normal kidney patients : 8\r\n";

TEST(drug_dosing, per_minute_example) {
  const CALCULATION_RECORD record = run(per_minute, PATIENT{});
  EXPECT_GT(record.creatinine_clearance, 95.0);
  EXPECT_LT(record.creatinine_clearance, 96.0);
  // Q = 1 − 0.5 × (1 − 95.5955 / 100) = 0.977978: 97.7978 every 8.18015 h.
  EXPECT_NEAR(record.adjusted_dose, 97.7978, 0.0001);
  EXPECT_NEAR(record.adjusted_interval, 8.18015, 0.00001);
  EXPECT_EQ(record.result_text, "97.7978");
  EXPECT_EQ(record.report_text, expected_report);
}

TEST(drug_dosing, the_same_urine_in_every_time_base_gives_the_same_report) {
  struct TIME_BASE_CASE {
    DOSING_PARAMETERS parameters;
    double urine_output;
  };
  const TIME_BASE_CASE cases[] = {
      {per_minute, 1.0},
      {per_hour, 60.0},
      {per_day, 1440.0},
  };
  for (const TIME_BASE_CASE& c : cases) {
    SCOPED_TRACE(c.urine_output);
    PATIENT patient;
    patient.urine_output = c.urine_output;
    const CALCULATION_RECORD record = run(c.parameters, patient);
    EXPECT_EQ(record.report_text, expected_report);
    EXPECT_EQ(record.result_text, "97.7978");
  }
}

TEST(drug_dosing, a_factor_of_one_keeps_the_normal_dose_and_interval) {
  // No drug excreted unchanged: the clearance does not matter.
  PATIENT unexcreted;
  unexcreted.excretion_percent = 0.0;
  unexcreted.dose = 250.0;
  unexcreted.interval = 12.0;
  const CALCULATION_RECORD record = run(per_minute, unexcreted);
  EXPECT_EQ(record.adjusted_dose, 250.0);
  EXPECT_EQ(record.adjusted_interval, 12.0);

  // A clearance of exactly 100 (inputs found to give it): any excretion.
  for (double percent : {10.0, 50.0, 100.0}) {
    SCOPED_TRACE(percent);
    PATIENT normal_kidney;
    normal_kidney.height_cm = 160.0;
    normal_kidney.urine_creatinine = 120.0;
    normal_kidney.urine_output = 0.83424311077548996;
    normal_kidney.excretion_percent = percent;
    const CALCULATION_RECORD normal = run(per_minute, normal_kidney);
    ASSERT_EQ(normal.creatinine_clearance, 100.0);
    EXPECT_EQ(normal.adjusted_dose, 100.0);
    EXPECT_EQ(normal.adjusted_interval, 8.0);
  }
}

TEST(drug_dosing, clearance_at_or_above_normal_leaves_the_dose_alone) {
  // Was: a clearance above normal raised the dose (3541 mg every 3.4 h in
  // place of 1000 mg every 12 h). The factor is now 1.
  PATIENT patient;
  patient.urine_output = 2.0;
  patient.dose = 1000.0;
  patient.interval = 12.0;
  FORMULA_CONTEXT context;
  const CALCULATION_RECORD record = run(per_minute, patient, &context);
  EXPECT_GT(record.creatinine_clearance, 100.0);
  EXPECT_EQ(record.adjusted_dose, 1000.0);
  EXPECT_EQ(record.adjusted_interval, 12.0);
  EXPECT_EQ(record.result_text, "1000");
  ASSERT_EQ(context.cautions.size(), 1u);
  EXPECT_EQ(context.cautions[0],
            "No adjustment for kidney function: the clearance is at or above "
            "normal. Augmented clearance may need higher doses of some drugs: "
            "use drug-specific guidance.");
  EXPECT_EQ(context.notes, (std::vector<std::string>{not_both}));
}

TEST(drug_dosing, every_report_warns_against_applying_both_adjustments) {
  FORMULA_CONTEXT context;
  run(per_hour, PATIENT{.urine_output = 60.0}, &context);
  // A note after the report, not a caution of the entries.
  EXPECT_TRUE(context.cautions.empty());
  EXPECT_EQ(context.notes, (std::vector<std::string>{not_both}));
  EXPECT_EQ(context.no_result, "");
}

TEST(drug_dosing, a_zero_factor_gives_no_result_and_zero_percent_none) {
  // No urine and all of the drug excreted unchanged: the factor is 0.
  PATIENT anuric;
  anuric.urine_output = 0.0;
  anuric.excretion_percent = 100.0;
  FORMULA_CONTEXT context;
  run(per_day, anuric, &context);
  EXPECT_NE(context.no_result, "");
  // 0 % excreted unchanged is a real value: the factor is 1.
  anuric.excretion_percent = 0.0;
  FORMULA_CONTEXT unchanged;
  const CALCULATION_RECORD record = run(per_day, anuric, &unchanged);
  EXPECT_EQ(unchanged.no_result, "");
  EXPECT_EQ(record.adjusted_dose, 100.0);
}

}  // namespace

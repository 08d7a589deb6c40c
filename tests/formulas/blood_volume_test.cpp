// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/blood_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The parameters of the two blood volume calculations: how the entries
// become inches and pounds, and which entries the report shows.
constexpr BLOOD_VOLUME_PARAMETERS metric{
    convert_from_metric, &CALCULATION_RECORD::height_cm, "centimeters",
    &CALCULATION_RECORD::weight_kg, "kilograms"};
constexpr BLOOD_VOLUME_PARAMETERS feet_inches_pounds{
    join_feet_and_inches, &CALCULATION_RECORD::height_in, "inches",
    &CALCULATION_RECORD::weight_lb, "pounds"};

constexpr double male = 0.0;
constexpr double female = 1.0;

TEST(blood_volume, metric_inputs_are_converted_to_inches_and_pounds) {
  struct METRIC_CASE {
    double sex;
    const char* report;
  };
  const METRIC_CASE cases[] = {
      {male,
       "Estimated Blood Volume : 4823.35 (milliliters) \r\n\r\n"
       "Sex : Male\r\n"
       "Height : 175 (centimeters) \r\n"
       "Weight : 70 (kilograms) "},
      {female,
       "Estimated Blood Volume : 4406.19 (milliliters) \r\n\r\n"
       "Sex : Female\r\n"
       "Height : 175 (centimeters) \r\n"
       "Weight : 70 (kilograms) "},
  };
  for (const METRIC_CASE& c : cases) {
    SCOPED_TRACE(c.sex);
    FORMULA_CONTEXT context;
    CALCULATION_RECORD record;
    record.sex = c.sex;
    record.height_cm = 175.0;
    record.weight_kg = 70.0;
    blood_volume_formula(metric, context, record);
    // 175 cm is 68.898 inches; 70 kg is 154.324 pounds.
    EXPECT_NEAR(record.height_in, 68.8976, 0.0001);
    EXPECT_NEAR(record.weight_lb, 154.3237, 0.0001);
    EXPECT_EQ(record.report_text, c.report);
    EXPECT_EQ(record.result_text, std::string(c.report).substr(25, 7));
  }
}

TEST(blood_volume, feet_and_inches_use_the_whole_height) {
  struct IMPERIAL_CASE {
    double sex;
    double expected_volume;
    const char* report;
  };
  const IMPERIAL_CASE cases[] = {
      // 0.006012 × 69³ + 14.6 × 154 + 604 = 4827.396 mL.
      {male, 4827.396108,
       "Estimated Blood Volume : 4827.4 (milliliters) \r\n\r\n"
       "Sex : Male\r\n"
       "Height : 69 (inches) \r\n"
       "Weight : 154 (pounds) "},
      // 0.005835 × 69³ + 15.0 × 154 + 183 = 4409.850 mL.
      {female, 4409.850015,
       "Estimated Blood Volume : 4409.85 (milliliters) \r\n\r\n"
       "Sex : Female\r\n"
       "Height : 69 (inches) \r\n"
       "Weight : 154 (pounds) "},
  };
  for (const IMPERIAL_CASE& c : cases) {
    SCOPED_TRACE(c.sex);
    FORMULA_CONTEXT context;
    CALCULATION_RECORD record;
    record.sex = c.sex;
    record.height_ft = 5.0;
    record.height_in = 9.0;
    record.weight_lb = 154.0;
    blood_volume_formula(feet_inches_pounds, context, record);
    EXPECT_EQ(record.height_in, 69.0);
    EXPECT_NEAR(std::stod(record.result_text), c.expected_volume, 0.005);
    EXPECT_EQ(record.report_text, c.report);
  }
}

CALCULATION_RECORD blood_loss(double patient_type, double weight_unit,
                              double weight, double initial_hct,
                              double lowest_hct) {
  CALCULATION_RECORD record;
  record.patient_type = patient_type;
  record.weight_unit = weight_unit;
  record.weight_entered = weight;
  record.initial_hct = initial_hct;
  record.lowest_hct = lowest_hct;
  FORMULA_CONTEXT context;
  allowable_blood_loss_formula(BLOOD_LOSS_PARAMETERS{}, context, record);
  return record;
}

constexpr double pounds = 1.0;
constexpr double kilograms = 0.0;

TEST(allowable_blood_loss, adult_man_in_kilograms) {
  const CALCULATION_RECORD record = blood_loss(28.0, kilograms, 10, 45, 30);
  EXPECT_EQ(record.weight_kg, 10.0);
  EXPECT_EQ(record.blood_volume_per_kg, 75.0);
  EXPECT_EQ(record.estimated_blood_volume, 750.0);
  EXPECT_EQ(record.allowable_blood_loss, 250.0);
  EXPECT_EQ(record.result_text, "250");
  EXPECT_EQ(record.report_text,
            "Allowable Blood Loss : 250 (mL) \r\n\r\n"
            "Patient's Type : Adult Man\r\n"
            "Weight : 10 (kilograms) \r\n"
            "Patient's Initial HCT : 45\r\n"
            "Patient's Allowable Lowest HCT : 30\r\n"
            "Estimated Blood Volume : 750 (mL) ");
}

TEST(allowable_blood_loss, pounds_are_converted_but_shown_as_typed) {
  const CALCULATION_RECORD record = blood_loss(28.0, pounds, 100, 45, 30);
  // 100 lb is 45.3592 kg; 75 mL/kg gives 3401.94 mL, of which (45 − 30) / 45
  // may be lost: 1133.98 mL.
  EXPECT_NEAR(record.weight_kg, 45.3592, 1e-9);
  EXPECT_NEAR(record.estimated_blood_volume, 3401.94, 1e-9);
  EXPECT_NEAR(record.allowable_blood_loss, 1133.98, 1e-9);
  EXPECT_EQ(record.report_text,
            "Allowable Blood Loss : 1133.98 (mL) \r\n\r\n"
            "Patient's Type : Adult Man\r\n"
            "Weight : 100 (pounds) \r\n"
            "Patient's Initial HCT : 45\r\n"
            "Patient's Allowable Lowest HCT : 30\r\n"
            "Estimated Blood Volume : 3401.94 (mL) ");
}

TEST(allowable_blood_loss, each_patient_type_has_its_volume_per_kilogram) {
  struct TYPE_CASE {
    double code;
    double per_kg;
    const char* type_line;
  };
  const TYPE_CASE cases[] = {
      {28.0, 75.0, "Patient's Type : Adult Man\r\n"},
      {29.0, 65.0, "Patient's Type : Adult Woman\r\n"},
      {27.0, 80.0, "Patient's Type : Infant\r\n"},
      {25.0, 95.0, "Patient's Type : Premature Neonate\r\n"},
      {26.0, 85.0, "Patient's Type : Full Term Neonate\r\n"},
  };
  for (const TYPE_CASE& c : cases) {
    SCOPED_TRACE(c.code);
    const CALCULATION_RECORD record =
        blood_loss(c.code, kilograms, 2, 0.4, 0.3);
    EXPECT_EQ(record.blood_volume_per_kg, c.per_kg);
    EXPECT_EQ(record.estimated_blood_volume, 2.0 * c.per_kg);
    EXPECT_NE(record.report_text.find("\r\n\r\n" + std::string(c.type_line) +
                                      "Weight : 2 (kilograms) \r\n"),
              std::string::npos);
  }
}

TEST(allowable_blood_loss, haematocrit_edge_cases) {
  EXPECT_EQ(blood_loss(29.0, kilograms, 60, 40, 40).result_text, "0");
  EXPECT_EQ(blood_loss(29.0, kilograms, 60, 30, 40).result_text, "-1300");
  EXPECT_EQ(blood_loss(29.0, kilograms, 60, 0, 30).result_text, "-inf");
  // Fractions give the same loss as percentages.
  EXPECT_EQ(blood_loss(28.0, kilograms, 10, 0.45, 0.30).result_text, "250");
}

// The guided engine stores only the five codes; any other leaves no stale
// volume of an earlier calculation behind.
TEST(allowable_blood_loss, an_unknown_patient_type_has_no_volume) {
  const CALCULATION_RECORD record = blood_loss(1.0, kilograms, 10, 45, 30);
  EXPECT_TRUE(std::isnan(record.blood_volume_per_kg));
  EXPECT_TRUE(std::isnan(record.allowable_blood_loss));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/body_mass_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/number_format.h"
#include "model/text_routines.h"

namespace {

// The parameters of the four calculations: the zone table and how the
// height is entered.
constexpr BMI_PARAMETERS universal_metric{BMI_TABLE::universal,
                                          HEIGHT_ENTRY::centimetres};
constexpr BMI_PARAMETERS japanese_metric{BMI_TABLE::japanese,
                                         HEIGHT_ENTRY::centimetres};
constexpr BMI_PARAMETERS universal_inches{BMI_TABLE::universal,
                                          HEIGHT_ENTRY::inches};
constexpr BMI_PARAMETERS universal_feet_inches{BMI_TABLE::universal,
                                               HEIGHT_ENTRY::feet_and_inches};

CALCULATION_RECORD metric(double height_cm, double weight_kg) {
  CALCULATION_RECORD record;
  record.height_cm = height_cm;
  record.weight_kg = weight_kg;
  return record;
}

// The first n lines of a report, each with its line break.
std::string first_lines(const std::string& report, int n) {
  std::size_t end = 0;
  for (int line = 0; line < n && end != std::string::npos; ++line) {
    end = report.find("\r\n", end);
    if (end != std::string::npos) end += 2;
  }
  return report.substr(0, end);
}

TEST(body_mass_index, universal_metric_report_lists_every_weight_limit) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = metric(200.0, 100.0);
  bmi_formula(universal_metric, context, record);

  EXPECT_EQ(record.bmi, 25.0);
  EXPECT_EQ(record.bmi_prime, 1.0);
  EXPECT_EQ(record.result_text, "25");
  EXPECT_EQ(record.report_text,
            "BMI : 25 (overweight zone) \r\n"
            "BMI PRIME : 1 (overweight zone) \r\n"
            "\r\n"
            "Height : 200 (centimeters) \r\n"
            "Weight : 100 (kilograms) \r\n"
            "\r\n"
            "very severely underweight zone < 60kg\r\n"
            "60kg <= severely underweight zone < 64kg\r\n"
            "64kg <= underweight zone < 74kg\r\n"
            "74kg <= normal weight zone < 100kg\r\n"
            "100kg <= overweight zone < 120kg\r\n"
            "120kg <= moderately obese zone < 140kg\r\n"
            "140kg <= severely obese zone < 160kg\r\n"
            "160kg <= very severely obese zone\r\n");
  EXPECT_EQ(record.severely_obese_upper, 160.0);
  EXPECT_EQ(record.very_severely_obese_lower, 160.0);
}

TEST(body_mass_index, japanese_metric_report_uses_the_japanese_zones) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = metric(200.0, 100.0);
  bmi_formula(japanese_metric, context, record);

  EXPECT_EQ(record.result_text, "25");
  EXPECT_EQ(record.report_text,
            "BMI : 25 (obese level 1 zone) \r\n"
            "BMI PRIME : 1 (overweight zone) \r\n"
            "\r\n"
            "Height : 200 (centimeters) \r\n"
            "Weight : 100 (kilograms) \r\n"
            "\r\n"
            "low weight zone < 74kg\r\n"
            "74kg <= normal weight zone < 100kg\r\n"
            "100kg <= obese level 1 zone < 120kg\r\n"
            "120kg <= obese level 2 zone < 140kg\r\n"
            "140kg <= obese level 3 zone < 160kg\r\n"
            "160kg <= obese level 4 zone\r\n");
  EXPECT_EQ(record.obese_level_3_upper, 160.0);
  EXPECT_EQ(record.obese_level_4_lower, 160.0);
}

TEST(body_mass_index, each_table_writes_only_its_own_limit_slots) {
  const double untouched = -1.0;
  CALCULATION_RECORD record = metric(200.0, 100.0);
  record.underweight_upper = untouched;
  record.very_severely_obese_lower = untouched;
  FORMULA_CONTEXT japanese_context;
  bmi_formula(japanese_metric, japanese_context, record);
  EXPECT_EQ(record.underweight_upper, untouched);
  EXPECT_EQ(record.very_severely_obese_lower, untouched);

  record.low_weight_upper = untouched;
  record.obese_level_4_lower = untouched;
  FORMULA_CONTEXT universal_context;
  bmi_formula(universal_metric, universal_context, record);
  EXPECT_EQ(record.low_weight_upper, untouched);
  EXPECT_EQ(record.obese_level_4_lower, untouched);
  // The limit of BMI 25 is one slot shared by both tables.
  EXPECT_EQ(record.normal_weight_upper, 100.0);
}

TEST(body_mass_index, number_texts_have_six_significant_digits) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = metric(170.0, 65.0);
  bmi_formula(universal_metric, context, record);
  EXPECT_EQ(record.result_text, "22.4913");
  EXPECT_EQ(first_lines(record.report_text, 1),
            "BMI : 22.4913 (normal weight zone) \r\n");
  EXPECT_NE(record.report_text.find("\r\n46.24kg <= underweight zone < "
                                    "53.465kg\r\n"),
            std::string::npos);
}

// With a height of 100 cm the height term is 1 and the BMI equals the weight,
// so each row puts the BMI exactly where it wants it.
struct ZONE_CASE {
  double bmi;
  const char* japanese_zone;
  const char* universal_zone;
  const char* prime_zone;
};

TEST(body_mass_index, zones_include_their_lower_limit_and_exclude_the_upper) {
  const ZONE_CASE cases[] = {
      {14.99, "low weight zone", "very severely underweight zone",
       "very severely underweight zone"},
      {15.0, "low weight zone", "severely underweight zone",
       "severely underweight zone"},
      {16.0, "low weight zone", "underweight zone", "underweight zone"},
      {18.49, "low weight zone", "underweight zone", "underweight zone"},
      {18.5, "normal weight zone", "normal weight zone", "normal weight zone"},
      {24.99, "normal weight zone", "normal weight zone", "normal weight zone"},
      {25.0, "obese level 1 zone", "overweight zone", "overweight zone"},
      {30.0, "obese level 2 zone", "moderately obese zone",
       "moderately obese zone"},
      {35.0, "obese level 3 zone", "severely obese zone",
       "severely obese zone"},
      {39.99, "obese level 3 zone", "severely obese zone",
       "severely obese zone"},
      {40.0, "obese level 4 zone", "very severely obese zone",
       "very severely obese zone"},
      {-3.0, "low weight zone", "very severely underweight zone",
       "very severely underweight zone"},
  };
  for (const ZONE_CASE& c : cases) {
    SCOPED_TRACE(c.bmi);
    FORMULA_CONTEXT japanese;
    CALCULATION_RECORD record = metric(100.0, c.bmi);
    bmi_formula(japanese_metric, japanese, record);
    ASSERT_EQ(record.bmi, c.bmi);
    EXPECT_EQ(japanese.category_text, c.japanese_zone);
    EXPECT_EQ(japanese.category_text_2, c.prime_zone);

    FORMULA_CONTEXT universal;
    bmi_formula(universal_metric, universal, record);
    EXPECT_EQ(universal.category_text, c.universal_zone);
    EXPECT_EQ(universal.category_text_2, c.prime_zone);
  }
}

TEST(body_mass_index, inches_and_feet_inches_give_the_same_bmi_and_limits) {
  FORMULA_CONTEXT inches_context;
  CALCULATION_RECORD inches;
  inches.height_in = 67.0;
  inches.weight_lb = 143.0;
  bmi_formula(universal_inches, inches_context, inches);

  FORMULA_CONTEXT feet_context;
  CALCULATION_RECORD feet;
  feet.height_ft = 5.0;
  feet.height_in = 7.0;
  feet.weight_lb = 143.0;
  bmi_formula(universal_feet_inches, feet_context, feet);

  EXPECT_EQ(feet.bmi, inches.bmi);
  EXPECT_EQ(feet.bmi_prime, inches.bmi_prime);
  EXPECT_EQ(feet.underweight_upper, inches.underweight_upper);
  EXPECT_EQ(feet.very_severely_obese_lower, inches.very_severely_obese_lower);
  EXPECT_EQ(feet.result_text, inches.result_text);
  EXPECT_EQ(inches.result_text, "22.3945");
  // The entered inches part is left as it was.
  EXPECT_EQ(feet.height_in, 7.0);

  const std::string head =
      "BMI : 22.3945 (normal weight zone) \r\n"
      "BMI PRIME : 0.895781 (normal weight zone) \r\n"
      "\r\n";
  const std::string limits =
      "\r\n"
      "very severely underweight zone < 95.7824lbs\r\n"
      "95.7824lbs <= severely underweight zone < 102.168lbs\r\n"
      "102.168lbs <= underweight zone < 118.132lbs\r\n"
      "118.132lbs <= normal weight zone < 159.637lbs\r\n"
      "159.637lbs <= overweight zone < 191.565lbs\r\n"
      "191.565lbs <= moderately obese zone < 223.492lbs\r\n"
      "223.492lbs <= severely obese zone < 255.42lbs\r\n"
      "255.42lbs <= very severely obese zone\r\n";
  EXPECT_EQ(inches.report_text, head +
                                    "Height : 67 (inches) \r\n"
                                    "Weight : 143 (pounds) \r\n" +
                                    limits);
  EXPECT_EQ(feet.report_text, head +
                                  "Height : 5 (feet) \r\n"
                                  "Height : 7 (inches) \r\n"
                                  "Weight : 143 (pounds) \r\n" +
                                  limits);
}

// The one body mass index of the program (the reports' and the cautions'):
// kg/m², or lb/in² × 703, from feet and inches the whole height.
TEST(body_mass_index, each_height_entry_takes_its_units) {
  CALCULATION_RECORD record = metric(170.0, 70.0);
  record.height_ft = 5.0;
  record.height_in = 7.0;
  record.weight_lb = 154.0;
  // 70 ÷ 1.7² = 24.2215; 154 × 703 ÷ 67² = 24.1172.
  EXPECT_EQ(format_number(body_mass_index(HEIGHT_ENTRY::centimetres, record)),
            "24.2215");
  EXPECT_EQ(
      format_number(body_mass_index(HEIGHT_ENTRY::feet_and_inches, record)),
      "24.1172");
  record.height_in = 67.0;
  EXPECT_EQ(format_number(body_mass_index(HEIGHT_ENTRY::inches, record)),
            "24.1172");
}

TEST(body_mass_index, zero_height_gives_an_infinite_bmi_in_the_last_zones) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = metric(0.0, 70.0);
  bmi_formula(universal_metric, context, record);
  EXPECT_EQ(record.result_text, "inf");
  EXPECT_EQ(first_lines(record.report_text, 2),
            "BMI : inf (very severely obese zone) \r\n"
            "BMI PRIME : inf (very severely obese zone) \r\n");
  EXPECT_NE(record.report_text.find("\r\n0kg <= severely obese zone < 0kg\r\n"
                                    "0kg <= very severely obese zone\r\n"),
            std::string::npos);
}

TEST(body_mass_index, zero_height_and_weight_match_no_zone) {
  for (const BMI_PARAMETERS& parameters : {japanese_metric, universal_metric}) {
    FORMULA_CONTEXT context;
    CALCULATION_RECORD record = metric(0.0, 0.0);
    bmi_formula(parameters, context, record);
    ASSERT_TRUE(std::isnan(record.bmi));
    EXPECT_EQ(context.category_text, "");
    EXPECT_EQ(context.category_text_2, "");
    const std::string nan = format_number(record.bmi);
    EXPECT_EQ(first_lines(record.report_text, 2),
              "BMI : " + nan + " () \r\nBMI PRIME : " + nan + " () \r\n");
  }
}

TEST(body_mass_index, universal_block_matches_the_universal_report) {
  FORMULA_CONTEXT formula_context;
  CALCULATION_RECORD by_formula = metric(180.0, 80.0);
  bmi_formula(universal_metric, formula_context, by_formula);

  FORMULA_CONTEXT block_context;
  CALCULATION_RECORD by_pieces = metric(180.0, 80.0);
  compute_universal_bmi(by_pieces, HEIGHT_ENTRY::centimetres);
  classify_universal_bmi(block_context, by_pieces);
  EXPECT_EQ(block_context.category_text, formula_context.category_text);
  EXPECT_EQ(block_context.category_text_2, formula_context.category_text_2);

  const std::string measurements =
      "Height : 180 (centimeters) \r\nWeight : 80 (kilograms) \r\n\r\n";
  std::string report_without_measurements = by_formula.report_text;
  const auto at = report_without_measurements.find(measurements);
  ASSERT_NE(at, std::string::npos);
  report_without_measurements.erase(at, measurements.size());
  EXPECT_EQ(universal_bmi_block(block_context, by_pieces, "kg"),
            report_without_measurements);
}

}  // namespace

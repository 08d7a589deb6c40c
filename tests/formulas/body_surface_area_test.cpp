// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/body_surface_area.h"

#include <gtest/gtest.h>

#include <string>

#include "formulas/body_mass_index.h"

namespace {

// The parameters of the two body surface area calculations, and of the
// universal BMI calculations whose block their reports hold.
constexpr BSA_PARAMETERS metric_area{HEIGHT_ENTRY::centimetres};
constexpr BSA_PARAMETERS feet_inches_pounds_area{HEIGHT_ENTRY::feet_and_inches};
constexpr BMI_PARAMETERS metric_bmi{BMI_TABLE::universal,
                                    HEIGHT_ENTRY::centimetres};
constexpr BMI_PARAMETERS inches_pounds_bmi{BMI_TABLE::universal,
                                           HEIGHT_ENTRY::inches};

CALCULATION_RECORD metric(double height_cm, double weight_kg) {
  CALCULATION_RECORD record;
  record.height_cm = height_cm;
  record.weight_kg = weight_kg;
  return record;
}

// The report of a BMI mode without its measurement lines, the form in which
// it follows the areas.
std::string bmi_block_of(const std::string& bmi_report,
                         const std::string& measurements) {
  std::string block = bmi_report;
  const auto at = block.find(measurements);
  if (at != std::string::npos) block.erase(at, measurements.size());
  return block;
}

TEST(body_surface_area, adult_of_180_cm_and_80_kg) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = metric(180.0, 80.0);
  bsa_formula(metric_area, context, record);

  // Mosteller: the square root of 180 × 80 / 3600 = 4.
  EXPECT_EQ(record.bsa_mosteller, 2.0);
  EXPECT_LT(record.bsa_dubois, 2.0);
  for (double other :
       {record.bsa_boyd, record.bsa_gehan_george, record.bsa_haycock}) {
    EXPECT_GT(other, 2.0);
    EXPECT_LT(other, 2.01);
  }
  EXPECT_GT(record.bsa_dubois, 1.99);
  EXPECT_EQ(
      record.bsa_average,
      ((((record.bsa_dubois + record.bsa_boyd) + record.bsa_gehan_george) +
        record.bsa_haycock) +
       record.bsa_mosteller) /
          5.0);
  EXPECT_EQ(record.result_text, "2.00396");

  FORMULA_CONTEXT bmi_context;
  CALCULATION_RECORD bmi = metric(180.0, 80.0);
  bmi_formula(metric_bmi, bmi_context, bmi);
  EXPECT_EQ(record.report_text,
            "Estimated Body Surface Area : 2.00396 (square meters) \r\n"
            "\r\n"
            "BOYD FORMULA : 2.00736 (square meters) \r\n"
            "DUBOIS AND DUBOIS FORMULA : 1.9964 (square meters) \r\n"
            "GEHAN AND GEORGE FORMULA : 2.00948 (square meters) \r\n"
            "HAYCOCK FORMULA : 2.00656 (square meters) \r\n"
            "MOSTELLER FORMULA : 2 (square meters) \r\n"
            "\r\n"
            "AVERAGE VALUE : 2.00396 (square meters) \r\n"
            "\r\n"
            "BMI : 24.6914 (normal weight zone) \r\n"
            "BMI PRIME : 0.987654 (normal weight zone) \r\n"
            "\r\n"
            "very severely underweight zone < 48.6kg\r\n"
            "48.6kg <= severely underweight zone < 51.84kg\r\n"
            "51.84kg <= underweight zone < 59.94kg\r\n"
            "59.94kg <= normal weight zone < 81kg\r\n"
            "81kg <= overweight zone < 97.2kg\r\n"
            "97.2kg <= moderately obese zone < 113.4kg\r\n"
            "113.4kg <= severely obese zone < 129.6kg\r\n"
            "129.6kg <= very severely obese zone\r\n");
  EXPECT_EQ(record.bmi, bmi.bmi);
  EXPECT_EQ(context.category_text, "normal weight zone");
  EXPECT_EQ(context.category_text_2, "normal weight zone");
}

TEST(body_surface_area,
     feet_and_inches_run_the_metric_formulas_on_converted_inputs) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record;
  record.height_ft = 5.0;
  record.height_in = 7.0;
  record.weight_lb = 143.0;
  bsa_formula(feet_inches_pounds_area, context, record);

  EXPECT_EQ(record.height_in, 67.0);
  EXPECT_EQ(record.height_cm, 67.0 * 2.54);
  EXPECT_EQ(record.weight_kg, 143.0 * 0.453592);

  FORMULA_CONTEXT metric_context;
  CALCULATION_RECORD converted = metric(67.0 * 2.54, 143.0 * 0.453592);
  bsa_formula(metric_area, metric_context, converted);
  EXPECT_EQ(record.bsa_boyd, converted.bsa_boyd);
  EXPECT_EQ(record.bsa_dubois, converted.bsa_dubois);
  EXPECT_EQ(record.bsa_gehan_george, converted.bsa_gehan_george);
  EXPECT_EQ(record.bsa_haycock, converted.bsa_haycock);
  EXPECT_EQ(record.bsa_mosteller, converted.bsa_mosteller);
  EXPECT_EQ(record.bsa_average, converted.bsa_average);
  EXPECT_EQ(record.result_text, converted.result_text);

  // The BMI part is that of the BMI in inches and pounds, not the metric one.
  FORMULA_CONTEXT inches_context;
  CALCULATION_RECORD inches;
  inches.height_in = 67.0;
  inches.weight_lb = 143.0;
  bmi_formula(inches_pounds_bmi, inches_context, inches);
  const std::string areas_end = "(square meters) \r\n\r\n";
  const std::string report = record.report_text;
  const std::string bmi_part =
      report.substr(report.rfind(areas_end) + areas_end.size());
  EXPECT_EQ(bmi_part,
            bmi_block_of(inches.report_text,
                         "Height : 67 (inches) \r\nWeight : 143 (pounds) "
                         "\r\n\r\n"));
  EXPECT_NE(bmi_part.find("lbs\r\n"), std::string::npos);
  EXPECT_EQ(record.bmi, inches.bmi);
}

TEST(body_surface_area, a_child_has_a_smaller_area_by_every_formula) {
  FORMULA_CONTEXT adult_context;
  CALCULATION_RECORD adult = metric(180.0, 80.0);
  bsa_formula(metric_area, adult_context, adult);
  FORMULA_CONTEXT child_context;
  CALCULATION_RECORD child = metric(100.0, 15.0);
  bsa_formula(metric_area, child_context, child);

  EXPECT_LT(child.bsa_boyd, adult.bsa_boyd);
  EXPECT_LT(child.bsa_dubois, adult.bsa_dubois);
  EXPECT_LT(child.bsa_gehan_george, adult.bsa_gehan_george);
  EXPECT_LT(child.bsa_haycock, adult.bsa_haycock);
  EXPECT_LT(child.bsa_mosteller, adult.bsa_mosteller);
  EXPECT_LT(child.bsa_average, 1.0);
  EXPECT_GT(child.bsa_average, 0.5);
}

TEST(body_surface_area, zero_weight_gives_zero_areas_and_zero_bmi) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = metric(170.0, 0.0);
  bsa_formula(metric_area, context, record);
  EXPECT_EQ(record.bsa_boyd, 0.0);
  EXPECT_EQ(record.bsa_dubois, 0.0);
  EXPECT_EQ(record.bsa_gehan_george, 0.0);
  EXPECT_EQ(record.bsa_haycock, 0.0);
  EXPECT_EQ(record.bsa_mosteller, 0.0);
  EXPECT_EQ(record.result_text, "0");
  EXPECT_EQ(record.bmi, 0.0);
  EXPECT_EQ(context.category_text, "very severely underweight zone");
  EXPECT_NE(record.report_text.find(
                "\r\nBMI : 0 (very severely underweight zone) \r\n"),
            std::string::npos);
}

}  // namespace

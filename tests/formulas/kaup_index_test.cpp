// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kaup_index.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The parameters of the two calculations: how the height is entered.
constexpr KAUP_PARAMETERS centimetres_kilograms{HEIGHT_ENTRY::centimetres};
constexpr KAUP_PARAMETERS feet_inches_pounds{HEIGHT_ENTRY::feet_and_inches};

CALCULATION_RECORD child(double age_months, double height_cm,
                         double weight_kg) {
  CALCULATION_RECORD record;
  record.age = age_months;
  record.height_cm = height_cm;
  record.weight_kg = weight_kg;
  return record;
}

std::array<double, 4> limits_of(const CALCULATION_RECORD& record) {
  return {record.low_weight_upper, record.slightly_low_weight_upper,
          record.normal_weight_upper, record.slightly_overweight_upper};
}

TEST(kaup_index, metric_report_of_a_child_of_30_months) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record = child(30.0, 100.0, 16.0);
  kaup_formula(centimetres_kilograms, context, record);

  EXPECT_EQ(record.kaup_index, 16.0);
  EXPECT_EQ(record.result_text, "16");
  EXPECT_EQ(record.report_text,
            "Kaup Index : 16 (normal weight zone) \r\n"
            "\r\n"
            "Age : 30 (months) \r\n"
            "Height : 100 (centimeters) \r\n"
            "Weight : 16 (kilograms) \r\n"
            "\r\n"
            "low weight zone < 13.5kg\r\n"
            "13.5kg <= slightly low weight zone < 15kg\r\n"
            "15kg <= normal weight zone < 17kg\r\n"
            "17kg <= slightly overweight zone < 18.5kg\r\n"
            "18.5kg <= overweight zone\r\n");
}

// With a height of 100 cm the height term is 1: the index equals the weight
// and the weight limits equal the index limits of the age row.
struct AGE_CASE {
  double age_months;
  double weight_kg;
  std::array<double, 4> limits;
  const char* zone;
  const char* why;
};

TEST(kaup_index, age_rows_and_zones) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const AGE_CASE cases[] = {
      {-5.0, 14.4, {14.5, 16, 18, 20}, "low weight zone", "negative age"},
      {0.0, 20.0, {14.5, 16, 18, 20}, "overweight zone", "newborn"},
      {11.99,
       19.9,
       {14.5, 16, 18, 20},
       "slightly overweight zone",
       "last of the first row"},
      {12.0,
       15.0,
       {14.5, 15.5, 17.5, 19.5},
       "slightly low weight zone",
       "12 months opens the second row"},
      {18.0,
       14.0,
       {14, 15, 17, 19},
       "slightly low weight zone",
       "limit 1 itself is in the higher zone"},
      {24.0,
       17.0,
       {13.5, 15, 17, 18.5},
       "slightly overweight zone",
       "limit 3 itself is in the higher zone"},
      {35.0, 18.2, {13.5, 15, 17, 18.5}, "slightly overweight zone", ""},
      {36.0,
       18.2,
       {13.5, 14.5, 16.5, 18},
       "overweight zone",
       "limit 4 falls to 18 at 36 months"},
      {48.0, 13.4, {13, 14.5, 16.5, 18}, "slightly low weight zone", ""},
      {59.0, 18.2, {13, 14.5, 16.5, 18}, "overweight zone", ""},
      {60.0,
       18.2,
       {13, 14.5, 16.5, 18.5},
       "slightly overweight zone",
       "limit 4 rises again to 18.5 at 60 months"},
      {600.0, 12.9, {13, 14.5, 16.5, 18.5}, "low weight zone", ""},
      {nan,
       18.2,
       {13, 14.5, 16.5, 18.5},
       "slightly overweight zone",
       "an age that is not a number takes the last row"},
  };
  for (const AGE_CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.age_months << " months " << c.why);
    FORMULA_CONTEXT context;
    CALCULATION_RECORD record = child(c.age_months, 100.0, c.weight_kg);
    kaup_formula(centimetres_kilograms, context, record);
    EXPECT_EQ(limits_of(record), c.limits);
    EXPECT_EQ(context.category_text, c.zone);
    EXPECT_EQ(context.category_text_2, "");
  }
}

TEST(kaup_index, feet_and_inches_give_the_metric_result_with_limits_in_pounds) {
  FORMULA_CONTEXT context;
  CALCULATION_RECORD record;
  record.age = 30.0;
  record.height_ft = 2.0;
  record.height_in = 11.0;
  record.weight_lb = 30.0;
  kaup_formula(feet_inches_pounds, context, record);

  EXPECT_EQ(record.height_in, 35.0);
  FORMULA_CONTEXT metric_context;
  CALCULATION_RECORD metric = child(30.0, 35.0 * 2.54, 30.0 * 0.453592);
  kaup_formula(centimetres_kilograms, metric_context, metric);
  EXPECT_EQ(record.kaup_index, metric.kaup_index);
  EXPECT_EQ(context.category_text, metric_context.category_text);
  const std::array<double, 4> pounds = limits_of(record);
  const std::array<double, 4> kilograms = limits_of(metric);
  for (std::size_t limit = 0; limit < pounds.size(); ++limit) {
    EXPECT_EQ(pounds[limit], kilograms[limit] / 0.453592);
  }
  EXPECT_EQ(record.report_text,
            "Kaup Index : " + record.result_text + " (" +
                context.category_text +
                ") \r\n"
                "\r\n"
                "Age : 30 (months) \r\n"
                "Height : 35 (inches) \r\n"
                "Weight : 30 (pounds) \r\n"
                "\r\n"
                "low weight zone < 23.5219lbs\r\n"
                "23.5219lbs <= slightly low weight zone < 26.1354lbs\r\n"
                "26.1354lbs <= normal weight zone < 29.6201lbs\r\n"
                "29.6201lbs <= slightly overweight zone < 32.2337lbs\r\n"
                "32.2337lbs <= overweight zone\r\n");
}

TEST(kaup_index,
     zero_height_is_overweight_and_zero_everything_matches_no_zone) {
  FORMULA_CONTEXT infinite_context;
  CALCULATION_RECORD infinite = child(30.0, 0.0, 12.0);
  kaup_formula(centimetres_kilograms, infinite_context, infinite);
  EXPECT_EQ(infinite.result_text, "inf");
  EXPECT_EQ(infinite_context.category_text, "overweight zone");
  EXPECT_EQ(limits_of(infinite), (std::array<double, 4>{0, 0, 0, 0}));

  FORMULA_CONTEXT nan_context;
  CALCULATION_RECORD nan = child(30.0, 0.0, 0.0);
  kaup_formula(centimetres_kilograms, nan_context, nan);
  ASSERT_TRUE(std::isnan(nan.kaup_index));
  EXPECT_EQ(nan_context.category_text, "");
  EXPECT_EQ(nan.report_text.substr(0, nan.report_text.find("\r\n")),
            "Kaup Index : " + nan.result_text + " () ");
}

}  // namespace

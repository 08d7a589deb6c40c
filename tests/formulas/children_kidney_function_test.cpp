// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/children_kidney_function.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_format.h"
#include "model/text_routines.h"
#include "support/kidney_inputs.h"

namespace {

// The parameters of the calculations tested here: the equation.
constexpr CHILD_KIDNEY_PARAMETERS bedside_schwartz_equation{
    CHILD_EQUATION::bedside_schwartz};
constexpr CHILD_KIDNEY_PARAMETERS ckid_u25_cystatin{
    CHILD_EQUATION::ckid_u25_cystatin_c};
constexpr CHILD_KIDNEY_PARAMETERS ckid_u25_average{
    CHILD_EQUATION::ckid_u25_average};
constexpr CHILD_KIDNEY_PARAMETERS ekfc_cystatin{
    CHILD_EQUATION::ekfc_cystatin_c};

}  // namespace

TEST(children_kidney_function, bedside_schwartz_worked_examples) {
  struct CASE {
    double height_cm;
    double creatinine;
    const char* egfr;
    const char* category;
  };
  const std::string from_2_years = " (categories from 2 years of age)";
  const std::string none =
      "none below 2 years of age (compare with the normal values for the age)";
  const CASE cases[] = {
      {120, 0.9, "55.0667", g3a},
      {160, 1.9, "34.7789", g3b},
      {100, 0.4, "103.25", g1},
      // Shorter than any child of 2 years (76 cm): no category.
      {75, 0.35, "88.5", nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.egfr);
    // No age is asked: whatever the record holds, the category follows the
    // height.
    const KIDNEY_RUN result = run_kidney(
        bedside_schwartz_equation, {0.5, male, c.creatinine, 0, c.height_cm});
    EXPECT_EQ(result.record.result_text, c.egfr);
    EXPECT_EQ(
        result.record.report_text,
        egfr_report(c.egfr,
                    c.category == nullptr ? none : c.category + from_2_years));
  }
}

TEST(children_kidney_function, ckid_u25_cystatin_c_and_the_average) {
  // The CKiD authors' calculator shows the cystatin C eGFR and the average
  // to one decimal: 64.2/57.9, 61.2/54.5, 54.5/46.0, 46.1/39.3, 42.8/43.3,
  // 37.9/36.8.
  struct CASE {
    KIDNEY_INPUTS inputs;
    const char* k;
    const char* cystatin;
    const char* creatinine;
    const char* average;
    const char* average_category;
  };
  const CASE cases[] = {
      {{11, male, 0.9, 1.3, 120},
       "83.4664",
       "64.2049",
       "51.5873",
       "57.8961",
       g3a},
      {{11, female, 0.9, 1.3, 120},
       "79.5817",
       "61.2167",
       "47.7513",
       "54.484",
       g3a},
      {{15, male, 1.9, 1.6, 160}, "87.2", "54.5", "37.4783", "45.9891", g3a},
      {{15, female, 1.9, 1.6, 160},
       "73.8284",
       "46.1428",
       "32.5462",
       "39.3445",
       g3b},
      {{20, male, 2.1, 1.8, 181}, "77.1", "42.8333", "43.7848", "43.309", g3b},
      {{20, female, 2.1, 1.8, 181},
       "68.3",
       "37.9444",
       "35.6829",
       "36.8137",
       g3b},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.average);
    const SEX sex = c.inputs.sex == female ? SEX::female : SEX::male;
    EXPECT_EQ(format_number(ckid_u25_cystatin_k(c.inputs.age, sex)), c.k);
    const KIDNEY_RUN cystatin = run_kidney(ckid_u25_cystatin, c.inputs);
    EXPECT_EQ(cystatin.record.result_text, c.cystatin);
    EXPECT_EQ(
        cystatin.record.report_text,
        egfr_report(c.cystatin, std::string(cystatin.context.category_text)));
    const KIDNEY_RUN average = run_kidney(ckid_u25_average, c.inputs);
    EXPECT_EQ(average.record.result_text, c.average);
    EXPECT_EQ(average.context.category_text, c.average_category);
    EXPECT_EQ(
        average.record.report_text,
        "eGFR, creatinine (CKiD U25) : " + std::string(c.creatinine) +
            " (mL/min/1.73m²) \r\neGFR, cystatin C (CKiD U25) : " + c.cystatin +
            " (mL/min/1.73m²) \r\neGFR, average : " + c.average +
            " (mL/min/1.73m²) \r\nGFR category : " + c.average_category +
            " \r\n\r\n");
  }
}

TEST(children_kidney_function, ckid_u25_cystatin_k_changes_branch_at_each_age) {
  struct CASE {
    double age;
    SEX sex;
    const char* k;
  };
  const CASE cases[] = {
      {11.999, SEX::male, "84.3836"},   {12, SEX::male, "84.3846"},
      {14.999, SEX::male, "87.199"},    {15, SEX::male, "87.2"},
      {17.999, SEX::male, "77.1521"},   {18, SEX::male, "77.1"},
      {11.999, SEX::female, "79.8997"}, {12, SEX::female, "79.9"},
      {17.999, SEX::female, "68.22"},   {18, SEX::female, "68.3"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + (c.sex == SEX::female ? " F" : " M"));
    EXPECT_EQ(format_number(ckid_u25_cystatin_k(c.age, c.sex)), c.k);
  }
  // The branch edges of the file, through the calculation.
  const struct {
    KIDNEY_INPUTS inputs;
    const char* egfr;
  } edges[] = {
      {{12, male, 0, 1.0, 0}, "84.3846"},
      {{12, female, 0, 1.0, 0}, "79.9"},
      {{17, male, 0, 1.2, 0}, "66.9696"},
      {{18, female, 0, 0.9, 0}, "75.8889"},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE(e.egfr);
    EXPECT_EQ(run_kidney(ckid_u25_cystatin, e.inputs).record.result_text,
              e.egfr);
  }
}

TEST(children_kidney_function, ekfc_cystatin_c_worked_examples) {
  struct CASE {
    double age;
    double cystatin_c;
    const char* q;
    const char* egfr;
    const char* category;
    bool child_caution;
  };
  const CASE cases[] = {
      // kidney.epi's documented example: 90.5.
      {60, 0.8, "0.88", "90.4966", g1, false},
      {30, 0.83, "0.83", "107.3", g1, false},  // r = 1
      {45, 1.5, "0.83", "52.22", g3a, false},
      {50, 1.0, "0.83", "78.5865", g2, false},
      {51, 1.0, "0.835", "78.3314", g2, false},
      {10, 0.7, "0.83", "113.35", g1, true},
      {100, 2.0, "1.08", "29.2268", g4, false},
      {17.9, 0.8, "0.83", "108.58", g1, true},
      {18, 0.8, "0.83", "108.58", g1, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.egfr);
    EXPECT_EQ(format_number(ekfc_cystatin_q(c.age)), c.q);
    const KIDNEY_RUN result =
        run_kidney(ekfc_cystatin, {c.age, male, 0, c.cystatin_c});
    EXPECT_EQ(result.record.result_text, c.egfr);
    EXPECT_EQ(result.record.report_text, egfr_report(c.egfr, c.category));
    ASSERT_EQ(result.context.cautions.size(), c.child_caution ? 1u : 0u);
    if (c.child_caution) {
      EXPECT_EQ(result.context.cautions[0],
                "Age " + format_number(c.age) +
                    " years is below 18 years: the cystatin C Q of the EKFC "
                    "equation was estimated in adults; the adult value is "
                    "applied here.");
    }
  }
  // Q starts to rise just above 50 years.
  EXPECT_EQ(ekfc_cystatin_q(50.0), 0.83);
  EXPECT_GT(ekfc_cystatin_q(50.001), 0.83);
  // Below 2 years there is no category and no child caution (the age
  // caution of the prompt speaks instead).
  const KIDNEY_RUN infant = run_kidney(ekfc_cystatin, {1, male, 0, 0.9});
  EXPECT_TRUE(infant.context.cautions.empty());
  EXPECT_EQ(infant.context.category_text,
            "none below 2 years of age (compare with the normal values for "
            "the age)");
}

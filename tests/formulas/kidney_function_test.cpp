// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_function.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/number_format.h"
#include "model/text_routines.h"
#include "support/kidney_inputs.h"

namespace {

// The parameters of the calculations tested here: the equation and the unit
// of the creatinine.
constexpr KIDNEY_FUNCTION_PARAMETERS ckd_epi_2021_mg_dl{
    KIDNEY_EQUATION::ckd_epi_2021_creatinine, creatinine_mg_dl};
constexpr KIDNEY_FUNCTION_PARAMETERS ckd_epi_2021_umol_l{
    KIDNEY_EQUATION::ckd_epi_2021_creatinine, creatinine_umol_l};
constexpr KIDNEY_FUNCTION_PARAMETERS ckd_epi_2012_cystatin{
    KIDNEY_EQUATION::ckd_epi_2012_cystatin_c};
constexpr KIDNEY_FUNCTION_PARAMETERS ckd_epi_2021_combined_mg_dl{
    KIDNEY_EQUATION::ckd_epi_2021_creatinine_cystatin_c, creatinine_mg_dl};
constexpr KIDNEY_FUNCTION_PARAMETERS ckd_epi_2021_combined_umol_l{
    KIDNEY_EQUATION::ckd_epi_2021_creatinine_cystatin_c, creatinine_umol_l};
constexpr KIDNEY_FUNCTION_PARAMETERS ekfc_mg_dl{
    KIDNEY_EQUATION::ekfc_creatinine, creatinine_mg_dl};
constexpr KIDNEY_FUNCTION_PARAMETERS ekfc_umol_l{
    KIDNEY_EQUATION::ekfc_creatinine, creatinine_umol_l};
constexpr KIDNEY_FUNCTION_PARAMETERS ckid_u25{
    KIDNEY_EQUATION::ckid_u25_creatinine, creatinine_mg_dl};
constexpr KIDNEY_FUNCTION_PARAMETERS dosing_weights{
    KIDNEY_EQUATION::cockcroft_gault_dosing_weights, creatinine_mg_dl};
constexpr KIDNEY_FUNCTION_PARAMETERS not_indexed{
    KIDNEY_EQUATION::ckd_epi_2021_not_indexed, creatinine_mg_dl};

}  // namespace

TEST(kidney_function, worked_examples_give_the_published_results) {
  struct CASE {
    KIDNEY_FUNCTION_PARAMETERS parameters;
    KIDNEY_INPUTS inputs;
    const char* result;
    const char* category;
    const char* source;
  };
  const CASE cases[] = {
      {ckd_epi_2021_mg_dl,
       {55, male, 1.2},
       "71.4178",
       "G2 (mildly decreased)",
       "NKF calculator: 71"},
      {ckd_epi_2021_mg_dl,
       {50, female, 1.0},
       "68.6335",
       "G2 (mildly decreased)",
       "female branch, κ 0.7"},
      {ckd_epi_2021_umol_l,
       {55, male, 106.08},
       "71.4178",
       "G2 (mildly decreased)",
       "106.08 µmol/L is 1.2 mg/dL"},
      {ckd_epi_2012_cystatin,
       {60, male, 0.0, 1.2},
       "61.0327",
       "G2 (mildly decreased)",
       "cystatin C 2012"},
      {ckd_epi_2021_combined_mg_dl,
       {60, female, 1.0, 1.2},
       "61.7833",
       "G2 (mildly decreased)",
       "creatinine and cystatin C 2021"},
      {ckd_epi_2021_combined_umol_l,
       {60, female, 88.4, 1.2},
       "61.7833",
       "G2 (mildly decreased)",
       "88.4 µmol/L is 1.0 mg/dL"},
      {ekfc_mg_dl, {55, male, 1.2}, "67.0515", "G2 (mildly decreased)", "EKFC"},
      {ekfc_mg_dl,
       {60, male, 1.4},
       "53.5551",
       "G3a (mildly to moderately decreased)",
       "kidney.epi's documented example: 53.56"},
      {ekfc_umol_l,
       {55, male, 106.08},
       "67.0515",
       "G2 (mildly decreased)",
       "EKFC in µmol/L"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    const KIDNEY_RUN result = run_kidney(c.parameters, c.inputs);
    EXPECT_EQ(result.record.result_text, c.result);
    EXPECT_EQ(format_number(result.record.gfr), c.result);
    EXPECT_EQ(result.context.category_text, c.category);
  }
}

TEST(kidney_function, egfr_report_has_the_value_and_its_category) {
  const KIDNEY_RUN result = run_kidney(ckd_epi_2021_mg_dl, {55, male, 1.2});
  EXPECT_EQ(result.record.report_text,
            "eGFR : 71.4178 (mL/min/1.73m²) \r\n"
            "GFR category : G2 (mildly decreased) \r\n"
            "\r\n");
}

TEST(kidney_function, category_boundaries_belong_to_the_upper_category) {
  struct CASE {
    double egfr;
    const char* category;
  };
  const CASE cases[] = {
      {120.0, "G1 (normal or high)"},
      {90.0, "G1 (normal or high)"},
      {89.99, "G2 (mildly decreased)"},
      {60.0, "G2 (mildly decreased)"},
      // 59.99 is "60" on a laboratory report, but its category is G3a.
      {59.99, "G3a (mildly to moderately decreased)"},
      // The report shows these as 60 and 90: the category follows the
      // report (an eGFR shown as "60" was once labelled G3a).
      {59.9999997, "G2 (mildly decreased)"},
      {89.9999997, "G1 (normal or high)"},
      {45.0, "G3a (mildly to moderately decreased)"},
      {44.99, "G3b (moderately to severely decreased)"},
      {30.0, "G3b (moderately to severely decreased)"},
      {29.99, "G4 (severely decreased)"},
      {15.0, "G4 (severely decreased)"},
      {14.99, "G5 (kidney failure)"},
      {0.0, "G5 (kidney failure)"},
      {std::numeric_limits<double>::infinity(), "G1 (normal or high)"},
      {std::numeric_limits<double>::quiet_NaN(), ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.egfr);
    EXPECT_EQ(kdigo_gfr_category(c.egfr), c.category);
  }
}

TEST(kidney_function, ckid_u25_follows_the_age_and_sex_of_each_branch) {
  struct CASE {
    KIDNEY_INPUTS inputs;
    const char* result;
    const char* why;
  };
  // The first six are the CKiD authors' calculator: 51.6, 47.8, 37.5, 32.5,
  // 43.8, 35.7. At 12 and from 18 K is the published constant itself.
  const CASE cases[] = {
      {{11, male, 0.9, 0.0, 120}, "51.5873", "boy below 12: 1.008 a year"},
      {{11, female, 0.9, 0.0, 120}, "47.7513", "girl below 12: 1.008 a year"},
      {{15, male, 1.9, 0.0, 160}, "37.4783", "boy 12 to 18: 1.045 a year"},
      {{15, female, 1.9, 0.0, 160}, "32.5462", "girl 12 to 18: 1.023 a year"},
      {{20, male, 2.1, 0.0, 181}, "43.7848", "man from 18: K 50.8"},
      {{20, female, 2.1, 0.0, 181}, "35.6829", "woman from 18: K 41.4"},
      {{12, male, 1.0, 0.0, 150}, "58.5", "boy at 12: K 39.0"},
      {{12, female, 1.0, 0.0, 150}, "54.15", "girl at 12: K 36.1"},
      {{18, male, 1.0, 0.0, 150}, "76.2", "man at 18: K 50.8"},
      {{18, female, 1.0, 0.0, 150}, "62.1", "woman at 18: K 41.4"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.why);
    const KIDNEY_RUN result = run_kidney(ckid_u25, c.inputs);
    EXPECT_EQ(result.record.result_text, c.result);
  }
  // Just below 18 the yearly factor still applies, so K is below its adult
  // value for boys (39.0 × 1.045^6 is 50.79, 50.8 from 18).
  EXPECT_LT(ckid_u25_k(17.999, SEX::male), 50.8);
  EXPECT_GT(ckid_u25_k(17.999, SEX::male), 50.7);
}

TEST(kidney_function, ekfc_q_is_the_adult_median_from_age_26) {
  EXPECT_EQ(ekfc_q_umol_l(26, SEX::male), 80.0);
  EXPECT_EQ(ekfc_q_umol_l(26, SEX::female), 62.0);
  EXPECT_EQ(ekfc_q_umol_l(90, SEX::female), 62.0);
  // Up to 25 included Q comes from the age curve, which ends close to but
  // not at the adult value (worked independently: 80.86 and 62.43 µmol/L).
  EXPECT_NEAR(ekfc_q_umol_l(25, SEX::male), 80.86, 0.005);
  EXPECT_NEAR(ekfc_q_umol_l(25, SEX::female), 62.43, 0.005);
  // Children's medians are far lower (about 29 µmol/L at 5 years).
  EXPECT_LT(ekfc_q_umol_l(5, SEX::male), 35.0);

  struct CASE {
    KIDNEY_INPUTS inputs;
    const char* result;
  };
  // Creatinine 1.0 mg/dL on both sides of the change of Q, and of age 40.
  const CASE cases[] = {
      {{25, male, 1.0}, "97.0059"},   {{26, male, 1.0}, "95.8327"},
      {{25, female, 1.0}, "72.3787"}, {{26, female, 1.0}, "71.813"},
      {{40, male, 1.0}, "95.8327"},   {{41, male, 1.0}, "94.8744"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inputs.age << " " << c.inputs.sex);
    EXPECT_EQ(run_kidney(ekfc_mg_dl, c.inputs).record.result_text, c.result);
  }
}

TEST(kidney_function, ekfc_gives_the_same_result_in_both_units) {
  for (const double mg : {0.5, 0.9, 1.2, 3.7}) {
    SCOPED_TRACE(mg);
    const KIDNEY_RUN in_mg = run_kidney(ekfc_mg_dl, {55, female, mg});
    const KIDNEY_RUN in_umol = run_kidney(ekfc_umol_l, {55, female, mg * 88.4});
    EXPECT_EQ(in_mg.record.result_text, in_umol.record.result_text);
    EXPECT_EQ(in_mg.record.gfr, in_umol.record.gfr);
  }
}

TEST(kidney_function, dosing_weights_report_three_clearances) {
  const KIDNEY_RUN man =
      run_kidney(dosing_weights, {60, male, 1.0, 0.0, 175, 120});
  EXPECT_EQ(man.record.result_text, "133.333");
  EXPECT_EQ(man.record.report_text,
            "Ideal Body Weight (Devine) : 70.4646 (kg) \r\n"
            "Adjusted Body Weight : 90.2787 (kg) \r\n"
            "\r\n"
            "Creatinine Clearance (actual weight) : 133.333 (mL/min) \r\n"
            "Creatinine Clearance (ideal body weight) : 78.294 (mL/min) \r\n"
            "Creatinine Clearance (adjusted body weight) : 100.31 (mL/min) "
            "\r\n"
            "\r\n");
  // A woman: 45.5 kg at five feet and the factor 0.85 on every clearance.
  const KIDNEY_RUN woman =
      run_kidney(dosing_weights, {70, female, 0.9, 0.0, 160, 55});
  EXPECT_EQ(format_number(woman.record.ideal_body_weight), "52.3819");
  EXPECT_EQ(format_number(woman.record.adjusted_body_weight), "53.4291");
  EXPECT_EQ(woman.record.result_text, "50.5015");
  EXPECT_EQ(format_number(woman.record.creatinine_clearance_ideal), "48.0976");
  EXPECT_EQ(format_number(woman.record.creatinine_clearance_adjusted),
            "49.0592");
  EXPECT_TRUE(man.context.cautions.empty());
  EXPECT_TRUE(woman.context.cautions.empty());
  // Below the ideal weight the adjusted weight lies between the two and
  // means nothing: neither it nor its clearance is shown, and a note says
  // which clearance is used.
  const KIDNEY_RUN thin =
      run_kidney(dosing_weights, {70, female, 0.9, 0.0, 160, 45});
  EXPECT_EQ(thin.record.result_text, "41.3194");
  EXPECT_TRUE(thin.context.cautions.empty());
  EXPECT_EQ(thin.context.notes,
            std::vector<std::string>{
                "The actual weight (45 kg) is below the ideal body weight "
                "(52.3819 kg): the clearance with the actual weight is the one "
                "used; the adjusted body weight applies only above the ideal "
                "weight."});
  EXPECT_EQ(thin.record.report_text.find("53."), std::string::npos);
  EXPECT_NE(thin.record.report_text.find(
                "Creatinine Clearance (adjusted body weight) : not used \r\n"),
            std::string::npos);
  // Exactly five feet gives the base weight.
  EXPECT_DOUBLE_EQ(devine_ideal_body_weight(SEX::male, 152.4), 50.0);
  EXPECT_DOUBLE_EQ(devine_ideal_body_weight(SEX::female, 152.4), 45.5);
}

TEST(kidney_function, not_indexed_egfr_keeps_the_category_of_the_indexed) {
  // 64.0789 mL/min would be G2; the category is that of 57.5248, G3a.
  const KIDNEY_RUN woman =
      run_kidney(not_indexed, {60, female, 1.1, 0.0, 160, 90});
  EXPECT_EQ(woman.record.result_text, "64.0789");
  EXPECT_EQ(woman.record.report_text,
            "eGFR : 57.5248 (mL/min/1.73m²) \r\n"
            "GFR category : G3a (mildly to moderately decreased) \r\n"
            "Body Surface Area (DuBois) : 1.92711 (m²) \r\n"
            "eGFR, not indexed : 64.0789 (mL/min) \r\n"
            "\r\n");
  const KIDNEY_RUN man =
      run_kidney(not_indexed, {60, male, 1.0, 0.0, 180, 100});
  EXPECT_EQ(man.record.result_text, "109.323");
  EXPECT_EQ(man.context.category_text, "G2 (mildly decreased)");
}

TEST(kidney_function, no_category_below_2_years_of_age) {
  struct CASE {
    KIDNEY_FUNCTION_PARAMETERS parameters;
    KIDNEY_INPUTS inputs;
    const char* category;
  };
  // KDIGO defines the GFR categories from 2 years of age. A 6-month-old's
  // eGFR of 65 was once labelled G2.
  const CASE cases[] = {
      {ckid_u25,
       {0.5, male, 0.3, 0.0, 65.0},
       "none below 2 years of age (compare with the normal values for the "
       "age)"},
      {ckid_u25,
       {1.99, female, 0.3, 0.0, 85.0},
       "none below 2 years of age (compare with the normal values for the "
       "age)"},
      {ckid_u25, {2.0, female, 0.3, 0.0, 85.0}, "G1 (normal or high)"},
      {ekfc_umol_l,
       {1.0, female, 25.0},
       "none below 2 years of age "
       "(compare with the normal "
       "values for the age)"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.inputs.age);
    const KIDNEY_RUN run_of = run_kidney(c.parameters, c.inputs);
    EXPECT_EQ(run_of.context.category_text, c.category);
    EXPECT_NE(run_of.record.report_text.find(std::string("GFR category : ") +
                                             c.category + " \r\n"),
              std::string::npos)
        << run_of.record.report_text;
  }
}

TEST(kidney_function, ckd_epi_2009_without_race_worked_examples) {
  struct CASE {
    double age;
    SEX sex;
    double scr_mg_dl;
    const char* egfr;
    const char* source;
  };
  const CASE cases[] = {
      {55, SEX::male, 1.2, "67.667", "CKD-EPI 2021 gives 71.4178"},
      {50, SEX::female, 1.0, "65.6376", "female branch"},
      {60, SEX::male, 1.4, "54.2231", "kidney.epi documented 54.22"},
      {65, SEX::female, 1.0, "59.0733", "G3a where 2021 gives G2"},
      // At κ the ratio is 1 and both exponents give 1.
      {40, SEX::female, 0.7, "108.377", "κ edge, female"},
      {40, SEX::male, 0.9, "106.461", "κ edge, male"},
      {20, SEX::female, 0.5, "139.325", "epocakir vector"},
      {20, SEX::female, 1.5, "49.6342", "epocakir vector"},
      {20, SEX::male, 0.5, "155.999", "epocakir vector"},
      {20, SEX::male, 1.5, "66.0677", "epocakir vector"},
      {80, SEX::male, 1.3, "51.5324", ""},
      // µmol/L ÷ 88.4, as the µmol/L calculation divides it.
      {75, SEX::male, 221 / 88.4, "24.2093", "221 µmol/L"},
      {30, SEX::female, 61.88 / 88.4, "116.264", "61.88 µmol/L"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(format_number(ckd_epi_2009_creatinine(c.age, c.sex, c.scr_mg_dl)),
              c.egfr);
  }
  // Continuous at κ: a hair either side differs by the slope alone.
  EXPECT_NEAR(ckd_epi_2009_creatinine(40, SEX::female, 0.69999),
              ckd_epi_2009_creatinine(40, SEX::female, 0.70001), 0.005);
  EXPECT_NEAR(ckd_epi_2009_creatinine(40, SEX::male, 0.89999),
              ckd_epi_2009_creatinine(40, SEX::male, 0.90001), 0.005);
}

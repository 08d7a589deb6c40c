// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/japanese_kidney_function.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_format.h"
#include "model/text_routines.h"
#include "support/kidney_inputs.h"

namespace {

// The parameters of the calculations tested here: the equation and the unit
// of the creatinine.
constexpr JAPANESE_KIDNEY_PARAMETERS jsn_mg_dl{
    JAPANESE_EQUATION::jsn_creatinine, creatinine_mg_dl};
constexpr JAPANESE_KIDNEY_PARAMETERS jsn_umol_l{
    JAPANESE_EQUATION::jsn_creatinine, creatinine_umol_l};
constexpr JAPANESE_KIDNEY_PARAMETERS jsn_not_indexed{
    JAPANESE_EQUATION::jsn_creatinine_not_indexed, creatinine_mg_dl};
constexpr JAPANESE_KIDNEY_PARAMETERS jsn_cystatin{
    JAPANESE_EQUATION::jsn_cystatin_c};
constexpr JAPANESE_KIDNEY_PARAMETERS jspn_children{
    JAPANESE_EQUATION::jspn_children, creatinine_mg_dl};
constexpr JAPANESE_KIDNEY_PARAMETERS jspn_infants{
    JAPANESE_EQUATION::jspn_infants, creatinine_mg_dl};

}  // namespace

TEST(japanese_kidney_function, jsn_worked_examples) {
  struct CASE {
    JAPANESE_KIDNEY_PARAMETERS parameters;
    KIDNEY_INPUTS inputs;
    const char* egfr;
    const char* category;
    const char* why;
  };
  const CASE cases[] = {
      {jsn_mg_dl,
       {55, male, 1.2},
       "50.3145",
       g3a,
       "CKD-EPI 2021 gives 71.4 for the same entries"},
      {jsn_mg_dl, {50, female, 1.0}, "46.6489", g3a, "× 0.739"},
      {jsn_mg_dl,
       {80, female, 1.0},
       "40.7624",
       g3b,
       "a JSN-based public page: 41"},
      {jsn_mg_dl,
       {20, male, 1.0},
       "82.1119",
       g2,
       "a JSN-based public page: 82"},
      {jsn_mg_dl, {18, female, 0.6}, "109.367", g1, "lowest adult"},
      {jsn_umol_l,
       {55, male, 106.08},
       "50.3145",
       g3a,
       "106.08 µmol/L is 1.2 mg/dL: both units agree"},
      {jsn_umol_l, {75, male, 221}, "20.6211", g4, "µmol/L"},
      {jsn_cystatin, {60, male, 0, 1.2}, "59.906", g3a, "cystatin C, man"},
      {jsn_cystatin, {60, female, 0, 1.2}, "55.0846", g3a, "× 0.929"},
      {jsn_cystatin, {40, male, 0, 0.8}, "103.214", g1, "cystatin C"},
      {jsn_cystatin, {85, female, 0, 2.5}, "19.0142", g4, "cystatin C"},
      {jsn_cystatin, {30, male, 0, 7.0}, "4.69576", g5, "cystatin C"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.why);
    const KIDNEY_RUN result = run_kidney(c.parameters, c.inputs);
    EXPECT_EQ(result.record.result_text, c.egfr);
    EXPECT_EQ(format_number(result.record.gfr), c.egfr);
    EXPECT_EQ(result.context.category_text, c.category);
    EXPECT_TRUE(result.context.cautions.empty());
    EXPECT_EQ(result.record.report_text, egfr_report(c.egfr, c.category));
  }
}

TEST(japanese_kidney_function, not_indexed_egfr_for_drug_dosing) {
  struct CASE {
    KIDNEY_INPUTS inputs;
    const char* egfr;
    const char* category;
    const char* bsa;
    const char* not_indexed;
  };
  const CASE cases[] = {
      {{60, female, 1.1, 0, 160, 90}, "39.8872", g3b, "1.92711", "44.4318"},
      {{70, male, 1.0, 0, 170, 60}, "57.3137", g3a, "1.69495", "56.1524"},
      {{45, male, 0.9, 0, 175, 70}, "73.011", g2, "1.84814", "77.997"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.not_indexed);
    const KIDNEY_RUN result = run_kidney(jsn_not_indexed, c.inputs);
    EXPECT_EQ(result.record.result_text, c.not_indexed);
    EXPECT_EQ(result.context.category_text, c.category);
    // The category is that of the indexed eGFR.
    EXPECT_EQ(result.record.report_text,
              "eGFR : " + std::string(c.egfr) +
                  " (mL/min/1.73m²) \r\nGFR category : " + c.category +
                  " \r\nBody Surface Area (DuBois) : " + c.bsa +
                  " (m²) \r\neGFR, not indexed : " + c.not_indexed +
                  " (mL/min) \r\n\r\n");
  }
}

TEST(japanese_kidney_function, cystatin_c_at_or_below_0_shows_no_number) {
  // 100 years, female, 8.0 mg/L: −0.224395. The −8 term exceeds the rest.
  EXPECT_EQ(format_number(jsn_cystatin_c(100, SEX::female, 8.0)), "-0.224395");
  const KIDNEY_RUN result = run_kidney(jsn_cystatin, {100, female, 0, 8.0});
  EXPECT_EQ(result.record.result_text, "");
  EXPECT_EQ(result.record.report_text,
            "eGFR : 0 or below (outside the equation's range) \r\n\r\n");
  EXPECT_EQ(result.context.category_text, "");
  ASSERT_EQ(result.context.cautions.size(), 1u);
  EXPECT_EQ(result.context.cautions[0],
            "The JSN cystatin C equation gives a value of 0 or below for "
            "these entries (its −8 term exceeds the rest): the GFR is in the "
            "kidney failure range.");
}

TEST(japanese_kidney_function, children_worked_examples) {
  struct CASE {
    KIDNEY_INPUTS inputs;
    const char* reference;
    const char* egfr;
    const char* category;
    bool female_caution;
  };
  const CASE cases[] = {
      {{10, male, 0.5, 0, 140}, "0.45322", "102.82", g1, false},
      {{15, female, 0.8, 0, 155}, "0.529597", "75.882", g2, false},
      {{2, male, 0.25, 0, 85}, "0.245328", "111.07", g1, false},
      {{12, female, 1.6, 0, 150}, "0.4965", "37.1264", g3b, false},
      {{17, male, 1.0, 0, 172}, "0.719833", "82.2556", g2, false},
      {{16, female, 0.7, 0, 180}, "0.590172", "95.8399", g1, true},
      // The last female height with a number.
      {{17, female, 0.7, 0, 185}, "0.534207", "87.0294", g2, true},
      // The male polynomial rises up to about 205 cm: no caution at 200.
      {{17, male, 1.0, 0, 200}, "0.96", "108.722", g1, false},
      // The female caution starts above 175 cm.
      {{17, female, 0.7, 0, 175}, "0.61168", "99.2259", g1, false},
      {{17, female, 0.7, 0, 175.1}, "0.611518", "99.2004", g1, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.egfr);
    const KIDNEY_RUN result = run_kidney(jspn_children, c.inputs);
    EXPECT_EQ(format_number(result.record.reference_creatinine), c.reference);
    EXPECT_EQ(result.record.result_text, c.egfr);
    EXPECT_EQ(result.record.report_text,
              "Reference Serum Creatinine : " + std::string(c.reference) +
                  " (mg/dL) \r\neGFR : " + c.egfr +
                  " (mL/min/1.73m²) \r\nGFR category : " + c.category +
                  " \r\n\r\n");
    EXPECT_EQ(result.context.cautions.size(), c.female_caution ? 1u : 0u);
    if (c.female_caution) {
      EXPECT_EQ(result.context.cautions[0],
                "The female reference creatinine polynomial is highest at "
                "about 173 cm and falls above it: the reference creatinine, "
                "and so the eGFR, is underestimated.");
    }
  }
}

TEST(japanese_kidney_function, a_girl_above_185_cm_gets_no_number) {
  for (const double height : {185.1, 186.0, 200.0}) {
    SCOPED_TRACE(height);
    const KIDNEY_RUN result =
        run_kidney(jspn_children, {17, female, 0.7, 0, height});
    EXPECT_EQ(result.record.result_text, "");
    EXPECT_EQ(result.record.report_text,
              "Reference Serum Creatinine : not computed (female height above "
              "185 cm) \r\neGFR : not computed \r\nGFR category : not "
              "computed \r\n\r\n");
    ASSERT_EQ(result.context.cautions.size(), 1u);
    EXPECT_EQ(result.context.cautions[0],
              "The female reference creatinine polynomial falls steeply above "
              "185 cm (0.534 mg/dL at 185 cm, 0 at about 200 cm): no eGFR is "
              "given; use CKiD U25 Creatinine, Children, or a measured GFR.");
  }
  // A boy of the same height gets his number.
  EXPECT_EQ(
      run_kidney(jspn_children, {17, male, 0.7, 0, 186}).record.result_text,
      "138.554");
}

TEST(japanese_kidney_function,
     a_reference_creatinine_of_0_or_below_is_no_result) {
  // Beyond the hard limits (never typed): the female polynomial is negative
  // from 200.45 cm, the male one from 240.8 cm.
  EXPECT_LT(jspn_reference_creatinine(SEX::female, 201.0), 0.0);
  EXPECT_GT(jspn_reference_creatinine(SEX::male, 240.0), 0.0);
  EXPECT_LT(jspn_reference_creatinine(SEX::male, 241.0), 0.0);
  const KIDNEY_RUN result = run_kidney(jspn_infants, {12, male, 0.3, 0, 241});
  EXPECT_EQ(result.context.no_result,
            "the reference creatinine polynomial gives 0 or below at this "
            "height.");
}

TEST(japanese_kidney_function, infant_worked_examples) {
  struct CASE {
    KIDNEY_INPUTS inputs;
    const char* reference;
    const char* factor;
    const char* egfr;
  };
  const CASE cases[] = {
      // Same length, the two polynomials part below about 70 cm.
      {{4, male, 0.25, 0, 58}, "0.210315", "0.804333", "76.9239"},
      {{4, female, 0.25, 0, 58}, "0.30073", "0.804333", "108.981"},
      {{6, male, 0.2, 0, 66}, "0.20329", "0.847718", "97.4392"},
      {{12, female, 0.3, 0, 74}, "0.214513", "0.921885", "75.3437"},
      {{3, male, 0.25, 0, 60}, "0.206204", "0.773552", "72.5783"},
      {{23, female, 0.5, 0, 85}, "0.244204", "0.991498", "56.27"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.egfr);
    const KIDNEY_RUN result = run_kidney(jspn_infants, c.inputs);
    EXPECT_EQ(result.record.result_text, c.egfr);
    // No GFR category below 2 years.
    EXPECT_EQ(result.context.category_text, "");
    EXPECT_EQ(result.record.report_text,
              "Reference Serum Creatinine : " + std::string(c.reference) +
                  " (mg/dL) \r\nAge Factor R : " + c.factor +
                  " \r\neGFR : " + c.egfr + " (mL/min/1.73m²) \r\n\r\n");
  }
  // At 24 months R is 0.996052, where the children's equation takes over.
  EXPECT_EQ(format_number(jspn_infant_age_factor(24.0)), "0.996052");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_workbench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_format.h"

namespace {

struct WORKBENCH_RUN {
  CALCULATION_RECORD record;
  FORMULA_CONTEXT context;
};

// Age, sex (1 male, 2 female), cm, kg, creatinine in the unit, cystatin C (0
// not measured), guideline 1 to 3.
WORKBENCH_RUN run(double age, double sex, double height_cm, double weight_kg,
                  double creatinine, double cystatin_c, double guideline,
                  CREATININE_UNIT unit = creatinine_mg_dl) {
  WORKBENCH_RUN run;
  run.record.age = age;
  run.record.sex = sex == 2.0 ? 1.0 : 0.0;
  run.record.height_cm = height_cm;
  run.record.weight_kg = weight_kg;
  run.record.*unit.slot = creatinine;
  run.record.serum_cystatin_c_mg_l = cystatin_c;
  run.record.guideline = guideline;
  kidney_workbench_formula(KIDNEY_WORKBENCH_PARAMETERS{unit}, run.context,
                           run.record);
  return run;
}

// The report's lines without their trailing blank and line break.
std::vector<std::string> lines_of(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < report.size()) {
    const std::size_t end = report.find("\r\n", at);
    std::string line = report.substr(at, end - at);
    if (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

bool has_line(const WORKBENCH_RUN& run, const std::string& line) {
  const std::vector<std::string> lines = lines_of(run.record.report_text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(kidney_workbench, worked_example_w1_whole_report_in_both_units) {
  const std::vector<std::string> expected = {
      "Guideline : KDIGO 2024",
      "Preferred equation : CKD-EPI 2021 Creatinine",
      "Preferred eGFR : 57.5248 (mL/min/1.73m²)",
      "GFR category : G3a (mildly to moderately decreased)",
      "",
      "CKD-EPI 2021 Creatinine : 57.5248 (mL/min/1.73m²) G3a",
      "CKD-EPI 2009 Creatinine, no race : 54.5257 (mL/min/1.73m²) G3a",
      "MDRD 175 (IDMS), no race : 50.6652 (mL/min/1.73m²) G3a",
      "EKFC Creatinine : 52.7291 (mL/min/1.73m²) G3a",
      "Body Surface Area (DuBois) : 1.92711 (m²)",
      "eGFR not indexed, CKD-EPI 2021 : 64.0789 (mL/min)",
      "Cockcroft-Gault, actual weight : 77.2727 (mL/min)",
      "Cockcroft-Gault, ideal body weight : 44.9743 (mL/min)",
      "Cockcroft-Gault, adjusted body weight : 57.8937 (mL/min)",
      "",
      "Lowest eGFR : 50.6652 (mL/min/1.73m²) MDRD 175 (IDMS), no race",
      "Highest eGFR : 57.5248 (mL/min/1.73m²) CKD-EPI 2021 Creatinine",
      "Spread : 6.85952 (mL/min/1.73m²)",
      "GFR categories of the lines : G3a",
      "Not for this age : bedside Schwartz (1 to 16 years); CKiD U25 (1 to 25 "
      "years)",
      "",
  };
  const WORKBENCH_RUN mg_dl = run(60, 2, 160, 90, 1.1, 0, 1);
  EXPECT_EQ(lines_of(mg_dl.record.report_text), expected);
  EXPECT_EQ(mg_dl.record.result_text, "57.5248");
  // Every line ends with one blank and the log's line break.
  EXPECT_NE(mg_dl.record.report_text.find(
                "Preferred eGFR : 57.5248 (mL/min/1.73m²) \r\n"),
            std::string::npos);
  const WORKBENCH_RUN umol_l =
      run(60, 2, 160, 90, 97.24, 0, 1, creatinine_umol_l);
  EXPECT_EQ(lines_of(umol_l.record.report_text), expected);
}

TEST(kidney_workbench, worked_examples_headline_and_agreement) {
  struct CASE {
    const char* name;
    double age, sex, cm, kg, creatinine, cystatin_c, guideline;
    const char* result;
    std::vector<std::string> lines;  // Lines the report must hold.
  };
  const CASE cases[] = {
      {"W2",
       60,
       2,
       160,
       90,
       1.0,
       1.2,
       1,
       "61.7833",
       {"Preferred equation : CKD-EPI 2021 Creatinine-Cystatin C",
        "CKD-EPI 2012 Cystatin C : 56.8825 (mL/min/1.73m²) G3a",
        "EKFC Cystatin C : 61.7767 (mL/min/1.73m²) G2",
        "eGFR not indexed, CKD-EPI 2021 : 71.8433 (mL/min)",
        "Cockcroft-Gault, adjusted body weight : 63.6831 (mL/min)",
        "Spread : 7.93919 (mL/min/1.73m²)",
        "GFR categories of the lines : G2 to G3a",
        "eGFRcys ÷ eGFRcr (CKD-EPI) : 0.881968",
        "Creatinine and cystatin C : agree (within 20 %)"}},
      {"W3",
       70,
       1,
       175,
       80,
       1.3,
       1.0,
       2,
       "55.2826",
       {"Preferred equation : CKD-EPI 2009 Creatinine, no race",
        "eGFRcystatinC (CKD-EPI 2012) : 74.698 (mL/min/1.73m²)",
        "NICE cystatin C check : eGFRcystatinC above 60: do not diagnose CKD "
        "without another marker of kidney disease",
        "Lowest eGFR : 52.6727 (mL/min/1.73m²) EKFC Creatinine",
        "Highest eGFR : 74.698 (mL/min/1.73m²) CKD-EPI 2012 Cystatin C",
        "Spread : 22.0253 (mL/min/1.73m²)",
        "eGFRcys ÷ eGFRcr (CKD-EPI) : 1.3512",
        "Creatinine and cystatin C : discordant, eGFRcys 20 % or more above "
        "eGFRcr",
        "Advice : look for a non-GFR cause (muscle mass, diet, "
        "corticosteroids, thyroid disease, inflammation) and measure GFR if a "
        "decision depends on it; NICE uses eGFRcystatinC to confirm or rule "
        "out CKD at an eGFRcreatinine of 45–59."}},
      {"W4",
       55,
       1,
       170,
       65,
       1.2,
       1.0,
       3,
       "62.8698",
       {"Preferred equation : JSN Mean of eGFRcreat and eGFRcys",
        "JSN eGFRcreat : 50.3145 (mL/min/1.73m²) G3a",
        "JSN eGFRcys : 75.4251 (mL/min/1.73m²) G2",
        "eGFR not indexed, JSN eGFRcreat : 51.0008 (mL/min)",
        "Cockcroft-Gault, adjusted body weight : not used (actual weight "
        "below the ideal)",
        "Spread : 29.0121 (mL/min/1.73m²)", "eGFRcys ÷ eGFRcr (JSN) : 1.49907",
        "Advice : prefer the combined estimate (JSN Mean of eGFRcreat and "
        "eGFRcys, 62.8698 mL/min/1.73m²): with this difference it is the most "
        "accurate; look for a non-GFR cause (muscle mass, diet, "
        "corticosteroids, thyroid disease, inflammation) and measure GFR if a "
        "decision depends on it.",
        "Not for this age : JSPN (2 to 17 years here); bedside Schwartz (1 to "
        "16 years); CKiD U25 (1 to 25 years)"}},
      {"W5",
       10,
       2,
       140,
       32,
       0.5,
       0.9,
       1,
       "93.7769",
       {"Preferred equation : CKiD U25 Average",
        "Bedside Schwartz : 115.64 (mL/min/1.73m²) G1",
        "Spread : 27.5682 (mL/min/1.73m²)",
        "GFR categories of the lines : G1 to G2",
        "eGFRcys ÷ eGFRcr (CKiD U25) : 0.885305",
        "Not for this age : CKD-EPI, MDRD, Cockcroft-Gault (18 years and "
        "over)"}},
      {"W6",
       12,
       1,
       150,
       40,
       0.6,
       0,
       3,
       "98.3735",
       {"Preferred equation : JSPN Japanese Children",
        "Spread : 10.6826 (mL/min/1.73m²)",
        "Not for this age : CKD-EPI, MDRD, Cockcroft-Gault (18 years and "
        "over); JSN (18 years and over)"}},
      {"W7",
       20,
       1,
       181,
       75,
       1.1,
       0,
       1,
       "98.5571",
       {"MDRD 175 (IDMS), no race : 85.3418 (mL/min/1.73m²) G2",
        "CKiD U25 Creatinine : 83.5891 (mL/min/1.73m²) G2",
        "eGFR not indexed, CKD-EPI 2021 : 111.103 (mL/min)",
        "Cockcroft-Gault, adjusted body weight : not used (actual weight "
        "below the ideal)",
        "Spread : 17.141 (mL/min/1.73m²)",
        "Not for this age : bedside Schwartz (1 to 16 years)"}},
      {"W8",
       8,
       1,
       128,
       25,
       0.4,
       0,
       2,
       "132.16",
       {"Preferred equation : Bedside Schwartz",
        "Spread : 20.2943 (mL/min/1.73m²)"}},
      {"W9",
       17.5,
       1,
       176,
       64,
       0.9,
       0,
       2,
       "97.1571",
       {"Preferred equation : CKiD U25 Creatinine",
        "Spread : 2.57863 (mL/min/1.73m²)",
        "Not for this age : CKD-EPI, MDRD, Cockcroft-Gault (18 years and "
        "over); bedside Schwartz (1 to 16 years)"}},
      {"W10",
       16,
       2,
       187,
       70,
       0.7,
       1.0,
       3,
       "88.7653",
       {"Preferred equation : CKiD U25 Average",
        "JSPN Japanese Children : not computed (female height above 185 cm)",
        "Spread : 38.4211 (mL/min/1.73m²)",
        "eGFRcys ÷ eGFRcr (CKiD U25) : 0.680815",
        "Advice : prefer the combined estimate (CKiD U25 Average, 88.7653 "
        "mL/min/1.73m²): with this difference it is the most accurate; look "
        "for a non-GFR cause (muscle mass, diet, corticosteroids, thyroid "
        "disease, inflammation) and measure GFR if a decision depends on "
        "it."}},
      {"W11",
       75,
       2,
       150,
       45,
       0.9,
       1.8,
       1,
       "45.0099",
       {"Spread : 35.4062 (mL/min/1.73m²)",
        "GFR categories of the lines : G2 to G3b",
        "eGFRcys ÷ eGFRcr (CKD-EPI) : 0.468921",
        "Creatinine and cystatin C : discordant, eGFRcys 20 % or more below "
        "eGFRcr"}},
      {"W12",
       101,
       2,
       155,
       50,
       1.0,
       0,
       1,
       "49.9787",
       {"Cockcroft-Gault, actual weight : 23.0208 (mL/min)",
        "Spread : 5.00828 (mL/min/1.73m²)",
        "Not for this age : bedside Schwartz (1 to 16 years); CKiD U25 (1 to "
        "25 years); EKFC (2 to 100 years)"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const WORKBENCH_RUN r =
        run(c.age, c.sex, c.cm, c.kg, c.creatinine, c.cystatin_c, c.guideline);
    EXPECT_EQ(r.record.result_text, c.result);
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(has_line(r, line)) << line << "\n in:\n"
                                     << r.record.report_text;
    }
  }
}

TEST(kidney_workbench, cautions_of_the_japanese_lines) {
  // W10: the JSPN line cannot be computed for a girl above 185 cm.
  EXPECT_EQ(run(16, 2, 187, 70, 0.7, 1.0, 3).context.cautions,
            std::vector<std::string>{
                "The JSPN equation gives no value for these entries (see its "
                "line): the preferred eGFR is CKiD U25 instead."});
  // A girl of 180 cm: the falling polynomial.
  EXPECT_EQ(run(16, 2, 180, 70, 0.7, 0, 3).context.cautions.size(), 1u);
  // JSN eGFRcys at or below 0: no mean, the mode's caution, eGFRcreat
  // preferred.
  const WORKBENCH_RUN old = run(100, 2, 155, 50, 1.0, 8, 3);
  EXPECT_TRUE(has_line(
      old, "JSN eGFRcys : 0 or below (outside the equation's range) G5"));
  EXPECT_TRUE(has_line(old, "Preferred equation : JSN eGFRcreat"));
  EXPECT_EQ(old.context.cautions.size(), 1u);
  EXPECT_EQ(old.record.report_text.find("JSN Mean"), std::string::npos);
}

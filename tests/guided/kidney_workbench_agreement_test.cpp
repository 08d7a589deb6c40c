// SPDX-License-Identifier: GPL-3.0-or-later
// The kidney workbench against the single calculations: for a grid of
// patients (children and adults, both sexes, both creatinine units, with and
// without cystatin C, each guideline), every line of the workbench that a
// single calculation also gives shows that calculation's result for the same
// entries, to the last printed digit; and a line appears exactly where its
// equation's population includes the age.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/number_format.h"
#include "support/calculator.h"

namespace {

// The result of a calculation typed through the guided engine, or nothing
// when it refuses an entry or shows no number.
std::optional<std::string> result_of(const std::string& slug,
                                     const std::vector<double>& entries) {
  CALCULATOR c;
  std::string script = slug + " ";
  for (const double entry : entries) script += format_number(entry) + " = ";
  c.press(script);
  if (!c.services.messages.empty() || c.window.step() != 1) return {};
  if (c.input().empty()) return {};
  return c.input();
}

// The report of a finished calculation.
std::string report_of(const std::string& slug,
                      const std::vector<double>& entries) {
  CALCULATOR c;
  std::string script = slug + " ";
  for (const double entry : entries) script += format_number(entry) + " = ";
  c.press(script);
  EXPECT_TRUE(c.services.messages.empty()) << script;
  return c.window.record().report_text;
}

// The number of a line "LABEL : X (unit) ...", or nothing without the line.
std::optional<std::string> value_in(const std::string& report,
                                    const std::string& label) {
  const std::string start = label + " : ";
  std::size_t at = 0;
  while (at < report.size()) {
    const std::size_t end = report.find("\r\n", at);
    const std::string line = report.substr(at, end - at);
    if (line.starts_with(start)) {
      const std::string rest = line.substr(start.size());
      return rest.substr(0, rest.find(' '));
    }
    at = end + 2;
  }
  return {};
}

struct PATIENT {
  double age;
  double sex;  // 1 male, 2 female.
  double height_cm;
  double weight_kg;
  double creatinine_mg_dl;
  double cystatin_c;  // 0: not measured.
};

}  // namespace

TEST(kidney_workbench_agreement, every_line_is_its_single_calculation) {
  const double ages[] = {2,  11.99, 12, 14.99, 15,  16.99, 17,
                         18, 25,    41, 51,    100, 101};
  int compared = 0;
  for (const double age : ages) {
    for (const double sex : {1.0, 2.0}) {
      for (const double cystatin_c : {0.0, 1.0}) {
        for (const double guideline : {1.0, 2.0, 3.0}) {
          // A child's size for the younger ages, an adult's from 17.
          const double height = age < 12 ? 120 : age < 17 ? 160 : 170;
          const double weight = age < 12 ? 25 : age < 17 ? 50 : 75;
          const PATIENT p{age, sex, height, weight, 0.9, cystatin_c};
          SCOPED_TRACE(format_number(age) + " " + format_number(sex) + " " +
                       format_number(cystatin_c) + " " +
                       format_number(guideline));
          const std::string report =
              report_of("egfr-workbench-cm-kg-mgdl",
                        {p.age, p.sex, p.height_cm, p.weight_kg,
                         p.creatinine_mg_dl, p.cystatin_c, guideline});
          struct SINGLE {
            const char* label;
            const char* slug;
            std::vector<double> entries;
            bool shown;  // Where the population includes the age.
          };
          const bool adult = age >= 18;
          const bool cys = cystatin_c > 0;
          const bool japan = guideline == 3;
          const double scr = p.creatinine_mg_dl;
          const std::vector<SINGLE> singles = {
              {"CKD-EPI 2021 Creatinine",
               "egfr-ckd-epi-2021-mgdl",
               {age, sex, scr},
               adult},
              {"CKD-EPI 2012 Cystatin C",
               "egfr-ckd-epi-cys-2012",
               {age, sex, cystatin_c},
               adult && cys},
              {"CKD-EPI 2021 Creatinine-Cystatin C",
               "egfr-ckd-epi-cr-cys-2021-mgdl",
               {age, sex, scr, cystatin_c},
               adult && cys},
              {"CKD-EPI 2009 Creatinine, no race",
               "egfr-ckd-epi-2009-mgdl",
               {age, sex, scr},
               adult},
              {"EKFC Creatinine",
               "egfr-ekfc-mgdl",
               {age, sex, scr},
               age <= 100},
              {"EKFC Cystatin C",
               "egfr-ekfc-cys",
               {age, cystatin_c},
               age <= 100 && cys},
              {"CKiD U25 Creatinine",
               "egfr-ckid-u25-cm-mgdl",
               {age, sex, p.height_cm, scr},
               age <= 25},
              {"CKiD U25 Cystatin C",
               "egfr-ckid-u25-cys",
               {age, sex, cystatin_c},
               age <= 25 && cys},
              {"CKiD U25 Average",
               "egfr-ckid-u25-cr-cys-cm-mgdl",
               {age, sex, p.height_cm, scr, cystatin_c},
               age <= 25 && cys},
              {"Bedside Schwartz",
               "egfr-schwartz-bedside-cm-mgdl",
               {p.height_cm, scr},
               age < 17},
              {"JSN eGFRcreat",
               "egfr-jsn-cr-mgdl",
               {age, sex, scr},
               japan && adult},
              {"JSN eGFRcys",
               "egfr-jsn-cys",
               {age, sex, cystatin_c},
               japan && adult && cys},
              {"JSPN Japanese Children",
               "egfr-jspn-child-cm-mgdl",
               {age, sex, p.height_cm, scr},
               japan && !adult},
              {"eGFR not indexed, CKD-EPI 2021",
               "egfr-absolute-cm-kg-mgdl",
               {age, sex, p.height_cm, p.weight_kg, scr},
               adult && !japan},
              {"eGFR not indexed, JSN eGFRcreat",
               "egfr-jsn-absolute-cm-kg-mgdl",
               {age, sex, p.height_cm, p.weight_kg, scr},
               adult && japan},
              {"Cockcroft-Gault, actual weight",
               "crcl-weights-cm-kg-mgdl",
               {age, sex, p.height_cm, p.weight_kg, scr},
               adult},
          };
          for (const SINGLE& single : singles) {
            SCOPED_TRACE(single.label);
            const std::optional<std::string> line =
                value_in(report, single.label);
            EXPECT_EQ(line.has_value(), single.shown);
            if (!line) continue;
            const std::optional<std::string> alone =
                result_of(single.slug, single.entries);
            if (!alone) continue;  // The single calculation refuses the age.
            EXPECT_EQ(*line, *alone);
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 300);
}

TEST(kidney_workbench_agreement, both_units_give_the_same_lines) {
  // 97.24 µmol/L is 1.1 mg/dL: every line of W1 and of a child agrees.
  for (const std::vector<double>& patient :
       {std::vector<double>{60, 2, 160, 90},
        std::vector<double>{10, 1, 140, 32}}) {
    std::vector<double> mg_dl = patient;
    std::vector<double> umol_l = patient;
    mg_dl.insert(mg_dl.end(), {1.1, 1.0, 1});
    umol_l.insert(umol_l.end(), {97.24, 1.0, 1});
    EXPECT_EQ(report_of("egfr-workbench-cm-kg-mgdl", mg_dl),
              report_of("egfr-workbench-cm-kg-umol", umol_l));
  }
}

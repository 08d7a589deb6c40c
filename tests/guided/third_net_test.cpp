// SPDX-License-Identifier: GPL-3.0-or-later
// The third net of cautions, through whole calculations: a child's
// creatinine in the other unit, the fractional excretions, the AKI
// creatinines, the cautions above 200 mL/min that name real patients first,
// advice given as notes, and reports that say what they did. The slips of a
// clinical review that came back as believable numbers, the ordinary
// patients who must stay silent, and the boundary of each rule.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "guided/mode_table.h"
#include "support/calculator.h"

namespace {

void run_on(CALCULATOR& c, const std::string& calculation) {
  run_calculation(c, calculation);
}

// The cautions of a calculation, without the notes after its report.
std::vector<std::string> cautions_of(const std::string& calculation) {
  CALCULATOR c;
  run_on(c, calculation);
  std::vector<std::string> cautions = c.window.report_cautions();
  cautions.resize(cautions.size() - c.window.report_note_count());
  return cautions;
}

std::vector<std::string> notes_of(const std::string& calculation) {
  CALCULATOR c;
  run_on(c, calculation);
  const std::vector<std::string>& all = c.window.report_cautions();
  return {all.end() - static_cast<std::ptrdiff_t>(c.window.report_note_count()),
          all.end()};
}

std::string log_of(const std::string& calculation) {
  CALCULATOR c;
  run_on(c, calculation);
  std::string text;
  for (int i = 0; i < c.window.log_control().line_count(); ++i) {
    text += c.window.log_control().line(i).text + "\n";
  }
  return text;
}

struct SLIP {
  const char* calculation;
  const char* caution;  // The caution that names the slip.
};

}  // namespace

TEST(third_net, slips_of_the_clinical_review_are_cautioned) {
  const SLIP slips[] = {
      // A child's creatinine in µmol/L typed into a mg/dL field.
      {"egfr-ckid-u25-cm-mgdl 2 1 88 18",
       "Serum creatinine 18 mg/dL is far above the usual range for age 2 "
       "years (highest usual value 10 mg/dL, even in kidney failure): was it "
       "entered in µmol/L?"},
      {"egfr-jspn-child-cm-mgdl 3 1 95 19",
       "Serum creatinine 19 mg/dL is far above the usual range for age 3 "
       "years (highest usual value 10 mg/dL, even in kidney failure): was it "
       "entered in µmol/L?"},
      {"egfr-jspn-infant-cm-mgdl 6 1 66 18",
       "Serum creatinine 18 mg/dL is far above the usual range for age 6 "
       "months (highest usual value 8 mg/dL, even in kidney failure): was it "
       "entered in µmol/L?"},
      {"egfr-ekfc-mgdl 3 2 17",
       "Serum creatinine 17 mg/dL is far above the usual range for age 3 "
       "years (highest usual value 10 mg/dL, even in kidney failure): was it "
       "entered in µmol/L?"},
      // The fractional excretions: a urine creatinine in mmol/L, serum and
      // urine urea nitrogen swapped, a serum creatinine in µmol/L.
      {"fena-mgdl 140 40 1.2 8.8",
       "Urine creatinine 8.8 mg/dL is far below the usual range (15 mg/dL and "
       "over): was it entered in mmol/L, or is it the serum value?"},
      {"feurea-mgdl 150 60 3.0 20",
       "Urine urea nitrogen 60 mg/dL is below the serum urea nitrogen 150 "
       "mg/dL: were the serum and urine values swapped?"},
      {"fena-si 140 40 300 0.2",
       "Urine creatinine 0.2 mmol/L is below the serum creatinine 300 µmol/L: "
       "were the serum and urine values swapped?"},
      {"drug-dosing-per-day 170 70 3 2 1500 80 1000 12",
       "Urine creatinine 2 mg/dL is below the serum creatinine 3 mg/dL: were "
       "the serum and urine values swapped?"},
      // AKI: 0.8 typed as 0.08; the µmol/L prompts have the same floor.
      {"aki-kdigo-cr-mgdl 0.08 1.3",
       "Baseline serum creatinine 0.08 mg/dL is far below the usual range at "
       "any age (0.1 mg/dL and over): is the decimal point in its place?"},
      {"aki-kdigo-cr-umol 8 115",
       "Baseline serum creatinine 8 µmol/L is far below the usual range at "
       "any age (9 µmol/L and over): was it entered in mg/dL?"},
      // A child's creatinine in mg/dL typed into a µmol/L field.
      {"egfr-ckd-epi-2021-umol 60 1 1.1",
       "Serum creatinine 1.1 µmol/L is below the usual range for age 60 years "
       "(lowest usual value 31 µmol/L): was it entered in mg/dL?"},
  };
  for (const SLIP& slip : slips) {
    SCOPED_TRACE(slip.calculation);
    const std::vector<std::string> cautions = cautions_of(slip.calculation);
    EXPECT_NE(std::find(cautions.begin(), cautions.end(), slip.caution),
              cautions.end())
        << "got: " << testing::PrintToString(cautions);
  }
}

TEST(third_net, ordinary_patients_stay_silent) {
  const char* const patients[] = {
      "egfr-ckd-epi-2021-mgdl 45 1 0.9",          // A healthy adult.
      "crcl-weights-cm-kg-mgdl 82 2 150 50 0.8",  // A woman of 150 cm, 82.
      "crcl-weights-cm-kg-mgdl 50 1 175 110 1",   // An obese adult, BMI 36.
      "egfr-absolute-cm-kg-mgdl 50 1 175 110 1",  // The same, not indexed.
      "egfr-ckd-epi-2021-mgdl 25 1 1.3",          // An athlete.
      "egfr-ckd-epi-2021-mgdl 60 1 12",           // On dialysis.
      "egfr-ckd-epi-2021-umol 60 1 1061",         // The same in µmol/L.
      "egfr-ckid-u25-cm-mgdl 13 2 155 0.44",  // A girl at the 2.5th centile.
      "egfr-ckid-u25-cm-mgdl 17 2 165 0.45",  // The same at 17.
      "egfr-ckid-u25-cm-mgdl 4 1 103 0.25",   // A boy of 4.
      "egfr-ckid-u25-cm-mgdl 4 1 103 6",      // A boy of 4 in kidney failure.
      "egfr-jspn-infant-cm-mgdl 6 1 66 0.2",  // An infant.
      "egfr-jspn-infant-cm-mgdl 3 2 60 0.15",
      "fluids-holliday-segar-kg 3.4",  // A term neonate.
      "aki-kdigo-cr-mgdl 2.0 1.2",     // Recovering from AKI.
      "fena-mgdl 140 20 2.0 100",      // Prerenal.
      "fena-mgdl 135 60 3.0 50",       // Tubular necrosis.
      "feurea-mgdl 40 300 2.0 100",
      "feurea-si 10 150 150 10",
      "kfre-4var-acr-mgg 60 1 30 300 1",
      "calcium-corrected-mmol 2.1 25",
      "carboplatin-calvert 5 100",
  };
  for (const char* patient : patients) {
    SCOPED_TRACE(patient);
    std::vector<std::string> cautions = cautions_of(patient);
    // A falling creatinine is not staged, and says so.
    std::erase_if(cautions, [](const std::string& caution) {
      return caution.starts_with("The current creatinine is below");
    });
    EXPECT_EQ(cautions, std::vector<std::string>{});
  }
}

TEST(third_net, each_rule_cautions_from_its_boundary_on) {
  struct CASE {
    const char* calculation;
    const char* rule;     // How the rule's caution starts.
    const char* caution;  // Its caution, or nullptr where it is silent.
  };
  // Each pair: the last value the rule leaves silent, then the first it
  // cautions. Other rules may speak of the same patient.
  const CASE cases[] = {
      // A child's highest creatinine, and above it the reading in µmol/L.
      {"egfr-ekfc-mgdl 3 1 10", "Serum creatinine", nullptr},
      // 10.1 µmol/L would be far below a child's: no unit is named.
      {"egfr-ekfc-mgdl 3 1 10.1", "Serum creatinine",
       "Serum creatinine 10.1 mg/dL is far above the usual range for age 3 "
       "years (highest usual value 10 mg/dL, even in kidney failure)."},
      {"egfr-ekfc-mgdl 3 1 14.2", "Serum creatinine",
       "Serum creatinine 14.2 mg/dL is far above the usual range for age 3 "
       "years (highest usual value 10 mg/dL, even in kidney failure): was it "
       "entered in µmol/L?"},
      {"egfr-ekfc-umol 3 1 884", "Serum creatinine", nullptr},
      {"egfr-ekfc-umol 3 1 885", "Serum creatinine",
       "Serum creatinine 885 µmol/L is far above the usual range for age 3 "
       "years (highest usual value 884 µmol/L, even in kidney failure)."},
      {"egfr-ekfc-mgdl 17.9 1 16", "Serum creatinine", nullptr},
      {"egfr-ekfc-mgdl 18 1 20", "Serum creatinine", nullptr},
      {"egfr-ekfc-mgdl 18 1 20.1", "Serum creatinine",
       "Serum creatinine 20.1 mg/dL is far above the usual range: was it "
       "entered in µmol/L?"},
      // The lowest values for age: a fifth below the reference limits, and
      // no jump at 18 years.
      {"egfr-ckid-u25-cm-mgdl 8 1 128 0.25", "Serum creatinine", nullptr},
      {"egfr-ckid-u25-cm-mgdl 8 1 128 0.24", "Serum creatinine",
       "Serum creatinine 0.24 mg/dL is below the usual range for age 8 years "
       "(lowest usual value 0.25 mg/dL): was the age entered in months?"},
      {"egfr-ckid-u25-cm-mgdl 17.9 2 160 0.35", "Serum creatinine", nullptr},
      {"egfr-ckid-u25-cm-mgdl 17.9 2 160 0.34", "Serum creatinine",
       "Serum creatinine 0.34 mg/dL is below the usual range for age 17.9 "
       "years (lowest usual value 0.35 mg/dL): was the age entered in "
       "months?"},
      {"egfr-ckd-epi-2021-mgdl 60 1 0.1", "Serum creatinine",
       "Serum creatinine 0.1 mg/dL is below the usual range for age 60 years "
       "(lowest usual value 0.35 mg/dL)."},
      {"egfr-ckd-epi-2021-mgdl 60 1 0.09", "Serum creatinine",
       "Serum creatinine 0.09 mg/dL is below the usual range for age 60 "
       "years (lowest usual value 0.35 mg/dL): is the decimal point in its "
       "place?"},
      // The floor of every age where no age is asked.
      {"aki-kdigo-cr-mgdl 0.1 1.3", "Baseline serum creatinine", nullptr},
      {"aki-kdigo-cr-umol 9 115", "Baseline serum creatinine", nullptr},
      {"fena-mgdl 140 40 0.1 100", "Serum creatinine", nullptr},
      {"fena-mgdl 140 40 0.09 100", "Serum creatinine",
       "Serum creatinine 0.09 mg/dL is far below the usual range at any age "
       "(0.1 mg/dL and over): is the decimal point in its place?"},
      // One urine creatinine rule for the dosing modes and the excretions.
      {"fena-mgdl 140 40 1.2 15", "Urine creatinine", nullptr},
      {"fena-mgdl 140 40 1.2 14.9", "Urine creatinine",
       "Urine creatinine 14.9 mg/dL is far below the usual range (15 mg/dL "
       "and over): was it entered in mmol/L, or is it the serum value?"},
      // A urine value equal to the serum one is not below it.
      {"feurea-mgdl 60 60 1.0 50", "Urine urea nitrogen", nullptr},
      {"feurea-mgdl 60 59.9 1.0 50", "Urine urea nitrogen",
       "Urine urea nitrogen 59.9 mg/dL is below the serum urea nitrogen 60 "
       "mg/dL: were the serum and urine values swapped?"},
      {"fena-si 140 40 300 0.5", "Urine creatinine", nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.calculation);
    std::vector<std::string> of_rule = cautions_of(c.calculation);
    std::erase_if(of_rule, [&](const std::string& caution) {
      return !caution.starts_with(c.rule);
    });
    EXPECT_EQ(of_rule, c.caution == nullptr
                           ? std::vector<std::string>{}
                           : std::vector<std::string>{c.caution});
  }
}

TEST(third_net, a_clearance_above_200_names_real_patients_before_slips) {
  EXPECT_EQ(
      cautions_of("ccr-male-mgdl 22 115 0.8"),
      std::vector<std::string>{
          "Creatinine clearance 236 mL/min is above 200 mL/min: real in young "
          "patients, low muscle mass, augmented renal clearance (critical "
          "illness, burns, pregnancy) and obesity with the actual weight; if "
          "none applies, is the decimal point of the serum creatinine in its "
          "place, and was the weight entered in kilograms?"});
  // The dosing modes' standing line about augmented clearance agrees.
  const std::vector<std::string> dosing =
      cautions_of("drug-dosing-per-minute 170 70 0.5 100 1.2 80 1000 12");
  ASSERT_FALSE(dosing.empty());
  EXPECT_TRUE(dosing.front().starts_with(
      "Creatinine clearance 229 mL/min is above 200 mL/min: real in "
      "augmented renal clearance"))
      << dosing.front();
}

TEST(third_net, a_fractional_excretion_above_100_percent_is_no_result) {
  const std::string log = log_of("fena-mgdl 140 40 60 1.5");
  EXPECT_NE(
      log.find("No result: FENa 1142.86\u00A0% is above 100\u00A0%, more than"),
      std::string::npos)
      << log;
  EXPECT_EQ(log.find("Pattern"), std::string::npos) << log;
  // 100 % itself is a result (urine 100, serum 1, creatinines equal).
  CALCULATOR at_100;
  run_on(at_100, "feurea-mgdl 50 5000 1 100");
  EXPECT_EQ(at_100.input(), "100");
}

TEST(third_net, advice_is_a_note_after_the_report) {
  // A woman of 150 cm below her ideal weight: two notes, and no adjusted
  // weight or clearance shown.
  EXPECT_EQ(notes_of("crcl-weights-cm-kg-mgdl 82 2 150 40 0.8"),
            (std::vector<std::string>{
                "The actual weight (40 kg) is below the ideal body weight "
                "(43.3268 kg): the clearance with the actual weight is the "
                "one used; the adjusted body weight applies only above the "
                "ideal weight.",
                "The Devine ideal body weight is defined from five feet (152.4 "
                "cm): below it the ideal weight, and the clearance with it, "
                "are extrapolated."}));
  const std::string log = log_of("crcl-weights-cm-kg-mgdl 82 2 150 40 0.8");
  EXPECT_NE(log.find("Adjusted Body Weight : not used \n"), std::string::npos);
  EXPECT_NE(log.find("Creatinine Clearance (adjusted body weight) : not used"),
            std::string::npos);
  // The obesity advice only where the mode offers the adjusted weight, and
  // not when the body mass index is itself a slip.
  const std::string obesity =
      "At a body mass index of 30 or more the actual weight overestimates "
      "clearance: the clearance with the adjusted body weight is usually "
      "used.";
  EXPECT_EQ(notes_of("crcl-weights-cm-kg-mgdl 60 1 200 119.9 1"),
            std::vector<std::string>{});
  EXPECT_EQ(notes_of("crcl-weights-cm-kg-mgdl 60 1 200 120 1"),
            std::vector<std::string>{obesity});
  const std::vector<std::string> slipped =
      notes_of("crcl-weights-cm-kg-mgdl 60 1 130 250 1");
  EXPECT_EQ(std::find(slipped.begin(), slipped.end(), obesity), slipped.end());
  EXPECT_EQ(notes_of("egfr-absolute-cm-kg-mgdl 50 1 175 110 1"),
            std::vector<std::string>{});
  EXPECT_EQ(notes_of("egfr-jsn-absolute-cm-kg-mgdl 50 1 175 110 1"),
            std::vector<std::string>{});
}

TEST(third_net, reports_say_what_they_did) {
  struct CASE {
    const char* calculation;
    const char* line;  // A line the log must hold.
  };
  const CASE cases[] = {
      {"kfre-4var-acr-mgg 60 1 30 300 1", "Baseline risks : North America "},
      {"kfre-4var-acr-mgg 60 1 30 300 1",
       "Method: 4-variable Kidney Failure Risk Equation (Tangri, JAMA 2011) "
       "with"},
      {"kfre-4var-acr-mgg 60 1 30 300 2",
       "Baseline risks : Other (non-North American) "},
      {"kfre-4var-acr-mgmmol 65 1 35 33.9 1",
       "Baseline risks : North America "},
      // A newborn's length: no category; a child's: the category from 2.
      {"egfr-schwartz-bedside-cm-mgdl 75.9 0.3",
       "GFR category : none below 2 years of age"},
      {"egfr-schwartz-bedside-cm-mgdl 76 0.3",
       "GFR category : G1 (normal or high) (categories from 2 years of age) "},
      {"fluids-holliday-segar-kg 3.4",
       "Not for newborns in the first days of life"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.calculation);
    const std::string log = log_of(c.calculation);
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
  }
  // Each region has its own method line.
  EXPECT_NE(log_of("kfre-4var-acr-mgg 60 1 30 300 1")
                .find("original North American baselines"),
            std::string::npos);
  EXPECT_EQ(log_of("kfre-4var-acr-mgg 60 1 30 300 1")
                .find("non-North American baselines"),
            std::string::npos);
  // No category without a value.
  const std::string no_value = log_of("egfr-jsn-cys 100 2 8");
  EXPECT_NE(no_value.find("eGFR : 0 or below"), std::string::npos);
  EXPECT_EQ(no_value.find("GFR category"), std::string::npos) << no_value;
}

TEST(third_net, results_are_shown_to_the_decimals_a_clinician_reads) {
  struct CASE {
    const char* calculation;
    const char* line;
  };
  // Values from the worked examples of each calculation.
  const CASE cases[] = {
      {"kfre-4var-acr-mgg 60 1 30 300 1",
       "2-year kidney failure risk : 8.6 (%) "},
      {"kfre-4var-acr-mgg 60 1 30 300 1",
       "5-year kidney failure risk : 24.6 (%) "},
      {"kfre-4var-acr-mgg 50 2 55 1 2", "2-year kidney failure risk : < 0.1 "},
      {"kfre-4var-acr-mgmmol 65 1 35 33.9 1",
       "Urine ACR in mg/g : 299.7 (mg/g) "},
      {"fena-mgdl 140 20 2.0 100", "FENa : 0.29 (%) "},
      {"feurea-mgdl 50 500 4.0 60", "FEUrea : 66.7 (%) "},
      {"calcium-corrected-mmol 2.00 25",
       "Corrected Calcium (Payne 1973) : 2.37 (mmol/L) "},
      {"calcium-corrected-mmol 2.00 25",
       "Corrected Calcium (0.02 factor) : 2.30 (mmol/L) "},
      {"calcium-corrected-mgdl 10.5 4.6",
       "Corrected Calcium (Payne 1973) : 9.9 (mg/dL) "},
      {"calcium-corrected-mgdl 10.5 4.6",
       "Corrected Calcium (0.8 factor) : 10.0 (mg/dL) "},
      {"carboplatin-calvert 5 100", "Carboplatin Dose : 625 (mg) "},
      {"lbw-janmahasatian-cm-kg 1 170 70", "BMI : 24.2 (kg/m²) "},
      {"lbw-janmahasatian-cm-kg 1 170 70",
       "Lean Body Weight (Janmahasatian) : 54.5 (kg) "},
      {"fluids-holliday-segar-kg 25",
       "Maintenance Fluid, 100/50/20 Rule : 1600 (mL/day) "},
      {"fluids-holliday-segar-kg 25", "100/50/20 Rule as Hourly Rate : 66.7 "},
      // A ratio or rise at a threshold is shown as met; one short of it,
      // short.
      {"aki-kdigo-cr-mgdl 0.8 2.4",
       "Creatinine ratio (current / baseline) : 3.00 "},
      {"aki-kdigo-cr-mgdl 0.9 1.2", "Creatinine rise : 0.30 (mg/dL) "},
      {"aki-kdigo-cr-umol 88.4 114.8", "Creatinine rise : 26.4 (µmol/L) "},
      {"aki-kdigo-cr-mgdl 1.0 1.4999",
       "Creatinine ratio (current / baseline) : 1.49 "},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.calculation);
    const std::string log = log_of(c.calculation);
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
  }
  // The input line keeps the result's six significant digits for further
  // arithmetic.
  CALCULATOR kfre;
  run_on(kfre, "kfre-4var-acr-mgg 60 1 30 300 1");
  EXPECT_EQ(kfre.input(), "24.5626");
  // The pattern is that of the value shown: 0.995 % is shown as 1.00 %.
  const std::string at_1 = log_of("fena-mgdl 140 13.93 1.0 10");
  EXPECT_NE(at_1.find("FENa : 1.00 (%) \nPattern : 1 to 3 %"),
            std::string::npos)
      << at_1;
}

TEST(third_net, every_prompt_of_a_quantity_in_a_unit_has_one_rule) {
  // Grouped by the quantity without "Baseline "/"Current " and the unit:
  // every prompt of a group has the same hard limit's upper end, the same
  // plausible range with its texts, and the same usual range for the age
  // where it asks an age.
  struct RULE {
    std::string prompt;
    std::string slug;
    double most;
    std::optional<PLAUSIBLE_RANGE> plausible;
  };
  std::map<std::pair<std::string, std::string>, std::vector<RULE>> groups;
  for (const MODE_ROW& row : mode_table()) {
    for (const PROMPT& prompt : row.prompts) {
      if (prompt.quantity.empty() || !prompt.choices.empty()) continue;
      std::string quantity(prompt.quantity);
      for (const char* prefix : {"Baseline ", "Current ", "Previous "}) {
        if (quantity.starts_with(prefix)) {
          quantity = quantity.substr(std::string_view(prefix).size());
          quantity[0] = static_cast<char>(std::toupper(quantity[0]));
        }
      }
      groups[{quantity, std::string(prompt.unit)}].push_back(
          {std::string(prompt.text), std::string(row.slug),
           prompt.hard ? prompt.hard->range.high : 0.0, prompt.plausible});
    }
  }
  const auto same = [](const std::optional<PLAUSIBLE_RANGE>& a,
                       const std::optional<PLAUSIBLE_RANGE>& b) {
    if (!a || !b) return !a && !b;
    return std::tie(a->range.low, a->range.low_included, a->range.high,
                    a->range.high_included, a->below, a->above,
                    a->zero_is_usual) ==
           std::tie(b->range.low, b->range.low_included, b->range.high,
                    b->range.high_included, b->below, b->above,
                    b->zero_is_usual);
  };
  // The laboratory quantities the issue of one rule concerns.
  const std::pair<std::string, std::string> laboratory[] = {
      {"Serum creatinine", "mg/dL"},
      {"Serum creatinine", "µmol/L"},
      {"Urine creatinine", "mg/dL"},
      {"Urine creatinine", "mmol/L"},
      {"Serum sodium", "mmol/L"},
      {"Urine sodium", "mmol/L"},
      {"Serum urea nitrogen", "mg/dL"},
      {"Urine urea nitrogen", "mg/dL"},
      {"Urine albumin-to-creatinine ratio", "mg/g"},
      {"Urine albumin-to-creatinine ratio", "mg/mmol"},
      {"Serum calcium", "mg/dL"},
      {"Serum calcium", "mmol/L"},
      {"Serum albumin", "g/dL"},
      {"Serum albumin", "g/L"},
  };
  for (const auto& key : laboratory) {
    SCOPED_TRACE(key.first + " " + key.second);
    const auto group = groups.find(key);
    ASSERT_NE(group, groups.end());
    const RULE& first = group->second.front();
    for (const RULE& rule : group->second) {
      SCOPED_TRACE(rule.slug + ": " + rule.prompt);
      EXPECT_EQ(rule.most, first.most);
      EXPECT_TRUE(same(rule.plausible, first.plausible));
    }
  }
  // Serum creatinine is asked by many calculations of both kinds.
  const std::pair<std::string, std::string> serum{"Serum creatinine", "mg/dL"};
  const std::pair<std::string, std::string> urine{"Urine creatinine", "mg/dL"};
  EXPECT_GT(groups[serum].size(), 20u);
  EXPECT_GT(groups[urine].size(), 4u);
}

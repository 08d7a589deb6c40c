// SPDX-License-Identifier: GPL-3.0-or-later
// The second net of cautions, through whole calculations: the slips of a
// clinical review that once came back as believable numbers, the ordinary
// patients who must stay silent, and the boundary of each rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guided/mode_table.h"
#include "support/calculator.h"

namespace {

// The cautions of one calculation: the slug, then each value typed and
// entered.
std::vector<std::string> cautions_of(const std::string& calculation) {
  CALCULATOR c;
  run_calculation(c, calculation);
  return c.window.report_cautions();
}

struct SLIP {
  const char* calculation;
  const char* caution;  // The caution that names the slip.
};

void expect_cautioned(std::span<const SLIP> slips) {
  for (const SLIP& slip : slips) {
    SCOPED_TRACE(slip.calculation);
    const std::vector<std::string> cautions = cautions_of(slip.calculation);
    EXPECT_NE(std::find(cautions.begin(), cautions.end(), slip.caution),
              cautions.end())
        << "got: " << testing::PrintToString(cautions);
  }
}

}  // namespace

TEST(second_net, slips_of_the_clinical_review_are_cautioned) {
  const SLIP slips[] = {
      // A dialysis patient's creatinine in mg/dL in the µmol/L modes.
      {"egfr-ckd-epi-2021-umol 60 1 10.5",
       "Serum creatinine 10.5 µmol/L is below the usual range for age 60 "
       "years (lowest usual value 31 µmol/L): was it entered in mg/dL?"},
      {"ccr-male-umol 60 70 12",
       "Creatinine clearance 574 mL/min is above 200 mL/min: real in young "
       "patients, low muscle mass, augmented renal clearance (critical "
       "illness, burns, pregnancy) and obesity with the actual weight; if "
       "none applies, was the serum creatinine entered in mg/dL, or the "
       "weight in pounds?"},
      {"gfr-male-japanese-umol 70 11",
       "GFR 560 mL/min/1.73m² is above 200 mL/min: real in young patients, "
       "low muscle mass and augmented renal clearance (critical illness, "
       "burns, pregnancy); if none applies, was the serum creatinine entered "
       "in mg/dL?"},
      // A child's height in inches; an age in months typed as years.
      {"egfr-ckid-u25-cm-mgdl 10 1 55 0.5",
       "Height 55 cm is far below the WHO growth reference for boys aged 10 "
       "years (−4 to +4 SD: about 112 to 163 cm): was the height entered in "
       "inches?"},
      {"egfr-ckid-u25-cm-mgdl 18 1 80 0.3",
       "Height 80 cm is far outside the WHO growth references for boys aged "
       "18 years: was the age entered in months?"},
      {"egfr-ckid-u25-cm-mgdl 18 1 80 0.3",
       "Serum creatinine 0.3 mg/dL is below the usual range for age 18 years "
       "(lowest usual value 0.35 mg/dL): was the age entered in months?"},
      // Dosing: urine creatinine in mmol/L, the serum value in the urine
      // field, the dose and the interval swapped.
      {"drug-dosing-per-day 170 70 1.2 8.8 1500 80 1000 12",
       "Urine creatinine 8.8 mg/dL is far below the usual range (15 mg/dL and "
       "over): was it entered in mmol/L, or is it the serum value?"},
      {"drug-dosing-per-day 170 70 1.2 1.2 1500 80 1000 12",
       "Urine creatinine 1.2 mg/dL is far below the usual range (15 mg/dL and "
       "over): was it entered in mmol/L, or is it the serum value?"},
      {"drug-dosing-per-day 170 70 1.2 100 1500 80 12 1000",
       "Normal dosing interval 1000 is above 168 (a week in hours): were the "
       "dose and the interval swapped?"},
      // The blood-loss patient type against the weight.
      {"abl 4 70 2 45 30",
       "Weight 70 kg is far above the usual weights of a premature neonate "
       "(about 0.3 to 5 kg): was another patient type meant?"},
      {"abl 1 3.2 2 45 30",
       "Weight 3.2 kg is far below the usual weights of an adult man (35 kg "
       "and over): was another patient type meant?"},
      {"abl 1 70 1 42 30",
       "Weight 70 pounds (32 kg) is far below the usual weights of an adult "
       "man (35 kg and over): was the weight entered in kilograms, with "
       "pounds chosen?"},
      // Cystatin C and creatinine with a misplaced decimal point.
      {"egfr-ckd-epi-cys-2012 60 2 0.12",
       "Serum cystatin C 0.12 mg/L is far below the usual range at any age "
       "(0.3 mg/L and over): is the decimal point in its place?"},
      {"egfr-ckid-u25-cm-mgdl 8 1 128 0.04",
       "eGFR 1209 mL/min/1.73m² is above 200 mL/min: real in young patients, "
       "low muscle mass and augmented renal clearance (critical illness, "
       "burns, pregnancy); if none applies, is the decimal point of the serum "
       "creatinine in its place?"},
      // A 250-kg patient's clearance by actual weight: a body mass index
      // no one has (the obesity advice is a note, not given for a slip).
      {"crcl-weights-cm-kg-mgdl 40 1 175 250 1",
       "The body mass index of these entries (about 82) is far above the "
       "usual range (12 to 70): was the height entered in inches or metres, "
       "or the weight in pounds?"},
      // Wording that once named the wrong slip.
      {"egfr-ckd-epi-cys-2012 60 2 12",
       "Serum cystatin C 12 mg/L is far above the usual range."},
      {"drug-dosing-per-day 170 70 1.2 100 1 80 1000 12",
       "Urine output 1 mL/day is far below the usual range (288 to 21600 "
       "mL/day): was a volume per minute entered?"},
      {"abl 1 70 2 14 10",
       "Initial haematocrit 14 % is below the usual range (20 to 65 %): was a "
       "haemoglobin (g/dL) entered?"},
      // The Kaup index: an age in years typed as months.
      {"kaup-cm-kg 3 95 14",
       "Height 95 cm and weight 14 kg are far outside the WHO growth "
       "references for children aged 3 months: was the age entered in "
       "years?"},
      {"kaup-ft-in-lb 30 3 0 13",
       "Weight 13 pounds is far below the WHO growth reference for children "
       "aged 30 months (−4 to +4 SD: about 18 to 48 pounds): was the weight "
       "entered in kilograms?"},
      // An adult equation for a child names the alternative.
      {"egfr-ckd-epi-2021-mgdl 12 1 0.5",
       "Age 12 years is below the adult population of the CKD-EPI equations "
       "(18 years and over): for children use CKiD U25 or EKFC."},
  };
  expect_cautioned(slips);
}

TEST(second_net, ordinary_patients_stay_silent) {
  const char* const patients[] = {
      "egfr-ckd-epi-2021-mgdl 45 1 0.9",     // A healthy adult.
      "egfr-ckd-epi-2021-umol 45 1 80",      // The same in µmol/L.
      "egfr-ckd-epi-2021-mgdl 25 2 0.6",     // A young adult, eGFR 128.
      "egfr-ckd-epi-2021-mgdl 60 1 12",      // Dialysis, 12 mg/dL.
      "egfr-ckd-epi-2021-umol 60 1 1061",    // The same in µmol/L.
      "gfr-male-other-mgdl 70 12",           // Dialysis, MDRD.
      "ccr-male-mgdl 60 70 12",              // Dialysis, Cockcroft-Gault.
      "egfr-ckid-u25-cm-mgdl 10 1 138 0.5",  // A child of 10.
      "egfr-ckid-u25-cm-mgdl 3 2 95 0.25",   // A child of 3.
      "egfr-ckid-u25-cm-mgdl 15 2 162 0.6",  // A girl of 15.
      "egfr-ckd-epi-cys-2012 45 2 0.8",      // Cystatin C 0.8 mg/L.
      "egfr-ckd-epi-cr-cys-2021-mgdl 45 1 0.9 0.8",
      "kaup-cm-kg 30 92 13",      // A child of 30 months.
      "kaup-ft-in-lb 30 3 0 29",  // The same in feet and lb.
      "abl 5 3.4 2 50 30",        // A neonate of 3.4 kg.
      "abl 4 1.2 2 45 30",        // A premature neonate.
      "abl 3 8 2 35 25",          // An infant of 8 kg.
      "abl 2 60 2 40 25",         // An adult woman.
      "abl 1 154 1 45 30",        // An adult man in pounds.
      "bmi-cm-kg 170 147.4",      // An obese adult, BMI 51.
      "drug-dosing-per-day 170 70 1.2 100 1500 80 1000 12",
      "drug-dosing-per-hour 170 70 1.2 100 60 80 1000 12",
      "crcl-weights-cm-kg-mgdl 60 1 175 75 1",  // BMI 24.
  };
  // Drug dosing always carries its standing line; nothing else may follow.
  for (const char* patient : patients) {
    SCOPED_TRACE(patient);
    std::vector<std::string> cautions = cautions_of(patient);
    std::erase(cautions,
               "Use the adjusted dose at the normal interval, or the normal "
               "dose at the adjusted interval, not both.");
    EXPECT_EQ(cautions, std::vector<std::string>{});
  }
}

TEST(second_net, each_rule_cautions_from_its_boundary_on) {
  struct CASE {
    const char* calculation;
    const char* rule;     // How the rule's caution starts.
    const char* caution;  // Its caution, or nullptr where it is silent.
  };
  // Each pair: the last value the rule leaves silent, then the first it
  // cautions. Other rules may speak of the same patient.
  const CASE cases[] = {
      {"egfr-ckd-epi-2021-mgdl 18 1 0.35", "Serum creatinine", nullptr},
      {"egfr-ckd-epi-2021-mgdl 18 1 0.34", "Serum creatinine",
       "Serum creatinine 0.34 mg/dL is below the usual range for age 18 "
       "years (lowest usual value 0.35 mg/dL): was the age entered in "
       "months?"},
      {"egfr-ckd-epi-2021-mgdl 60 1 0.2", "Serum creatinine",
       "Serum creatinine 0.2 mg/dL is below the usual range for age 60 years "
       "(lowest usual value 0.35 mg/dL)."},
      {"egfr-ckd-epi-2021-umol 18 1 31", "Serum creatinine", nullptr},
      {"egfr-ckd-epi-2021-umol 18 1 30.9", "Serum creatinine",
       "Serum creatinine 30.9 µmol/L is below the usual range for age 18 "
       "years (lowest usual value 31 µmol/L): was it entered in mg/dL?"},
      // A child's lowest values: third_net_test.
      {"egfr-ckid-u25-cm-mgdl 1 1 76 0.10", "Serum creatinine", nullptr},
      {"egfr-ckid-u25-cm-mgdl 1 1 76 0.09", "Serum creatinine",
       "Serum creatinine 0.09 mg/dL is below the usual range for age 1 years "
       "(lowest usual value 0.1 mg/dL): is the decimal point in its place?"},
      {"egfr-ckd-epi-cys-2012 45 2 0.3", "Serum cystatin C", nullptr},
      {"egfr-ckd-epi-cys-2012 45 2 0.29", "Serum cystatin C",
       "Serum cystatin C 0.29 mg/L is far below the usual range at any age "
       "(0.3 mg/L and over): is the decimal point in its place?"},
      {"egfr-ckd-epi-cys-2012 45 2 8", "Serum cystatin C", nullptr},
      {"drug-dosing-per-day 170 70 1.2 15 1500 80 1000 12", "Urine creatinine",
       nullptr},
      {"drug-dosing-per-day 170 70 1.2 14.9 1500 80 1000 12",
       "Urine creatinine",
       "Urine creatinine 14.9 mg/dL is far below the usual range (15 mg/dL "
       "and over): was it entered in mmol/L, or is it the serum value?"},
      {"drug-dosing-per-day 170 70 1.2 100 1500 80 1000 168",
       "Normal dosing interval", nullptr},
      {"drug-dosing-per-day 170 70 1.2 100 1500 80 1000 168.1",
       "Normal dosing interval",
       "Normal dosing interval 168.1 is above 168 (a week in hours): were the "
       "dose and the interval swapped?"},
      {"drug-dosing-per-minute 170 70 1.2 100 15 80 1000 12", "Urine output",
       nullptr},
      {"drug-dosing-per-minute 170 70 1.2 100 15.1 80 1000 12", "Urine output",
       "Urine output 15.1 mL/min is far above the usual range (0.2 to 15 "
       "mL/min): was an hourly volume entered?"},
      {"drug-dosing-per-minute 170 70 1.2 100 0.2 80 1000 12", "Urine output",
       nullptr},
      {"drug-dosing-per-minute 170 70 1.2 100 0.19 80 1000 12", "Urine output",
       "Urine output 0.19 mL/min is far below the usual range (0.2 to 15 "
       "mL/min)."},
      {"drug-dosing-per-day 170 70 1.2 100 288 80 1000 12", "Urine output",
       nullptr},
      {"drug-dosing-per-day 170 70 1.2 100 287 80 1000 12", "Urine output",
       "Urine output 287 mL/day is far below the usual range (288 to 21600 "
       "mL/day): was an hourly volume entered?"},
      // Boys of 10: −4 SD is 112.3 cm and +4 SD 163.3 cm (M 137.7795, S
      // 0.04626, L 1).
      {"egfr-ckid-u25-cm-mgdl 10 1 112.4 0.5", "Height", nullptr},
      {"egfr-ckid-u25-cm-mgdl 10 1 112.2 0.5", "Height",
       "Height 112.2 cm is far below the WHO growth reference for boys aged "
       "10 years (−4 to +4 SD: about 112 to 163 cm): check the age and the "
       "height."},
      {"egfr-ckid-u25-cm-mgdl 10 1 163.2 0.6", "Height", nullptr},
      {"egfr-ckid-u25-cm-mgdl 10 1 163.4 0.6", "Height",
       "Height 163.4 cm is far above the WHO growth reference for boys aged "
       "10 years (−4 to +4 SD: about 112 to 163 cm): check the age and the "
       "height."},
      // From 19 years the references end.
      {"egfr-ckid-u25-cm-mgdl 19.1 1 120 0.9", "Height", nullptr},
      {"abl 4 5 2 45 30", "Weight", nullptr},
      {"abl 4 5.1 2 45 30", "Weight",
       "Weight 5.1 kg is far above the usual weights of a premature neonate "
       "(about 0.3 to 5 kg): was the weight entered in pounds, with "
       "kilograms chosen?"},
      {"abl 2 35 2 45 30", "Weight", nullptr},
      {"abl 2 34.9 2 45 30", "Weight",
       "Weight 34.9 kg is far below the usual weights of an adult woman (35 "
       "kg and over): was another patient type meant?"},
      // The obesity advice is a note after the report: third_net_test.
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

// The caution weighs the body mass index that the report shows, computed
// once for both: in inches and pounds the customary factor 703 gives 72.4969
// for 165 pounds at 40 inches, which an exact conversion to kilograms and
// metres would put at 72.504 and round to 73.
TEST(second_net, body_mass_index_caution_names_the_bmi_of_the_report) {
  CALCULATOR c;
  run_calculation(c, "bmi-in-lb 40 165");
  EXPECT_EQ(c.input(), "72.4969");
  EXPECT_EQ(c.window.report_cautions(),
            std::vector<std::string>{
                "The body mass index of these entries (about 72) is far above "
                "the usual range (12 to 70): check the height and the "
                "weight."});
}

TEST(second_net, a_result_above_200_is_cautioned_and_200_is_not) {
  const MODE_ROW& row = *find_mode_by_slug("egfr-ckd-epi-2021-umol");
  CALCULATION_RECORD record;
  record.gfr = 200.0;
  EXPECT_FALSE(result_caution(row, record).has_value());
  record.gfr = 200.4;
  EXPECT_EQ(result_caution(row, record),
            "eGFR 200.4 mL/min/1.73m² is above 200 mL/min: real in young "
            "patients, low muscle mass and augmented renal clearance "
            "(critical illness, burns, pregnancy); if none applies, was the "
            "serum creatinine entered in mg/dL?");
  // The non-indexed eGFR names the first of its results that exceeds.
  const MODE_ROW& absolute = *find_mode_by_slug("egfr-absolute-cm-kg-mgdl");
  record.gfr = 150.0;
  record.gfr_not_indexed = 230.0;
  EXPECT_EQ(result_caution(absolute, record),
            "eGFR, not indexed 230 mL/min is above 200 mL/min: real in young "
            "patients, low muscle mass and augmented renal clearance "
            "(critical illness, burns, pregnancy); if none applies, is the "
            "decimal point of the serum creatinine in its place?");
}

TEST(second_net, a_result_with_no_result_gets_no_result_caution) {
  // The dosing factor 0 gives no result: nothing speaks of a clearance.
  EXPECT_EQ(cautions_of("drug-dosing-per-minute 170 70 1.2 80 0 100 1000 12"),
            std::vector<std::string>{});
}

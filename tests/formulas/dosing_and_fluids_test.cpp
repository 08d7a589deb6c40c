// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/dosing_and_fluids.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_format.h"
#include "support/kidney_inputs.h"

namespace {

// The parameters of the calculations tested here: the calculation, and the
// units of the corrected calcium.
constexpr DOSING_AND_FLUIDS_PARAMETERS carboplatin{
    DOSING_AND_FLUIDS_CALCULATION::carboplatin_calvert};
constexpr DOSING_AND_FLUIDS_PARAMETERS lean_body_weight{
    DOSING_AND_FLUIDS_CALCULATION::lean_body_weight};
constexpr DOSING_AND_FLUIDS_PARAMETERS holliday_segar{
    DOSING_AND_FLUIDS_CALCULATION::holliday_segar};
constexpr DOSING_AND_FLUIDS_PARAMETERS calcium_mg_dl{
    DOSING_AND_FLUIDS_CALCULATION::corrected_calcium};
constexpr DOSING_AND_FLUIDS_PARAMETERS calcium_mmol_l{
    DOSING_AND_FLUIDS_CALCULATION::corrected_calcium, CALCIUM_UNITS::mmol_l};

constexpr const char* double_check =
    "Chemotherapy dose: check it against the protocol, and have it checked "
    "independently by a second person, before it is prescribed or prepared.";

}  // namespace

TEST(dosing_and_fluids, carboplatin_worked_examples) {
  struct CASE {
    double auc;
    double gfr;
    const char* used;
    const char* dose;        // The result.
    const char* dose_shown;  // The report's, to the whole mg.
    const char* maximum;
    bool capped;
  };
  const CASE cases[] = {
      {5, 90, "90", "575", "575", "750", false},
      {6, 140, "125", "900", "900", "900", true},
      {4, 125, "125", "600", "600", "600", false},  // At the cap: no caution.
      {2, 40, "40", "130", "130", "300", false},
      {7.5, 100, "100", "937.5", "938", "1125", false},
      {5, 10, "10", "175", "175", "750", false},
      {5, 125.1, "125", "750", "750", "750", true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(format_number(c.auc) + " " + format_number(c.gfr));
    const FORMULA_RUN result = run_on_entries(
        dosing_and_fluids_formula, carboplatin, [&](CALCULATION_RECORD& r) {
          r.target_auc = c.auc;
          r.gfr_not_indexed = c.gfr;
          r.gfr = 60.0;  // An eGFR per 1.73 m² is never the GFR of the dose.
        });
    EXPECT_EQ(result.record.result_text, c.dose);
    EXPECT_EQ(result.record.report_text,
              "GFR used (capped at 125) : " + std::string(c.used) +
                  " (mL/min) \r\nCarboplatin Dose : " + c.dose_shown +
                  " (mg) \r\nMaximum Dose (AUC × 150) : " + c.maximum +
                  " (mg) \r\n\r\n");
    if (c.capped) {
      ASSERT_EQ(result.context.cautions.size(), 1u);
      EXPECT_EQ(result.context.cautions[0],
                "The GFR entered (" + format_number(c.gfr) +
                    " mL/min) is above 125 mL/min: the dose uses 125 mL/min, "
                    "the cap the FDA recommends when GFR is estimated from "
                    "IDMS-standardised creatinine.");
    } else {
      EXPECT_TRUE(result.context.cautions.empty());
    }
    // Whatever the entries, the report asks for the double check.
    ASSERT_FALSE(result.context.notes.empty());
    EXPECT_EQ(result.context.notes[0], double_check);
  }
}

TEST(dosing_and_fluids, lean_body_weight_worked_examples) {
  struct CASE {
    double sex;
    double height_cm;
    double weight_kg;
    const char* bmi;
    const char* lbw;        // The result.
    const char* bmi_shown;  // The report's, to 0.1.
    const char* lbw_shown;
    const char* caution;
  };
  const CASE cases[] = {
      {male, 178, 110, "34.7178", "71.9159", "34.7", "71.9", nullptr},
      {female, 160, 60, "23.4375", "38.3619", "23.4", "38.4", nullptr},
      {male, 170, 70, "24.2215", "54.4752", "24.2", "54.5", nullptr},
      {female, 165, 150, "55.0964", "62.5688", "55.1", "62.6", nullptr},
      {male, 175, 45, "14.6939", "42.3336", "14.7", "42.3",
       "The BMI is outside the range in which the equation was derived (17.1 "
       "to 69.9 kg/m²; 40.7 to 216.5 kg)."},
      {female, 150, 40, "17.7778", "28.267", "17.8", "28.3",
       "The weight is outside the range in which the equation was derived "
       "(17.1 to 69.9 kg/m²; 40.7 to 216.5 kg)."},
      {male, 175, 220, "71.8367", "91.8784", "71.8", "91.9",
       "The BMI and the weight are outside the range in which the equation "
       "was derived (17.1 to 69.9 kg/m²; 40.7 to 216.5 kg)."},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lbw);
    const FORMULA_RUN result =
        run_on_entries(dosing_and_fluids_formula, lean_body_weight,
                       [&](CALCULATION_RECORD& r) {
                         r.sex = c.sex;
                         r.height_cm = c.height_cm;
                         r.weight_kg = c.weight_kg;
                       });
    EXPECT_EQ(result.record.result_text, c.lbw);
    EXPECT_EQ(format_number(result.record.bmi), c.bmi);
    EXPECT_EQ(result.record.report_text,
              "BMI : " + std::string(c.bmi_shown) +
                  " (kg/m²) \r\nLean Body Weight (Janmahasatian) : " +
                  c.lbw_shown + " (kg) \r\n\r\n");
    if (c.caution != nullptr) {
      ASSERT_EQ(result.context.cautions.size(), 1u);
      EXPECT_EQ(result.context.cautions[0], c.caution);
    } else {
      EXPECT_TRUE(result.context.cautions.empty());
    }
  }
}

TEST(dosing_and_fluids, holliday_segar_worked_examples_and_steps) {
  struct CASE {
    double weight_kg;
    const char* per_hour;  // The result, 4-2-1.
    const char* per_day;
    const char* day_as_hour;
    const char* shown;  // The report's three values: 0.1 mL/h, whole mL/day.
  };
  const CASE cases[] = {
      {3.5, "14", "350", "14.5833", "14.0 350 14.6"},
      {8, "32", "800", "33.3333", "32.0 800 33.3"},
      {10, "40", "1000", "41.6667", "40.0 1000 41.7"},
      {10.001, "40.002", "1000.05", "41.6687", "40.0 1000 41.7"},
      {15, "50", "1250", "52.0833", "50.0 1250 52.1"},
      {20, "60", "1500", "62.5", "60.0 1500 62.5"},
      {20.001, "60.001", "1500.02", "62.5008", "60.0 1500 62.5"},
      {25, "65", "1600", "66.6667", "65.0 1600 66.7"},
      {70, "110", "2500", "104.167", "110.0 2500 104.2"},
      {90, "130", "2900", "120.833", "130.0 2900 120.8"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(format_number(c.weight_kg));
    const FORMULA_RUN result = run_on_entries(
        dosing_and_fluids_formula, holliday_segar,
        [&](CALCULATION_RECORD& r) { r.weight_kg = c.weight_kg; });
    EXPECT_EQ(result.record.result_text, c.per_hour);
    EXPECT_EQ(format_number(result.record.fluid_per_day), c.per_day);
    EXPECT_EQ(format_number(result.record.fluid_per_day / 24.0), c.day_as_hour);
    const std::string shown(c.shown);
    const std::size_t first = shown.find(' ');
    const std::size_t second = shown.find(' ', first + 1);
    EXPECT_EQ(result.record.report_text,
              "Maintenance Fluid, 4-2-1 Rule : " + shown.substr(0, first) +
                  " (mL/h) \r\nMaintenance Fluid, 100/50/20 Rule : " +
                  shown.substr(first + 1, second - first - 1) +
                  " (mL/day) \r\n100/50/20 Rule as Hourly Rate : " +
                  shown.substr(second + 1) + " (mL/h) \r\n\r\n");
  }
}

TEST(dosing_and_fluids, corrected_calcium_worked_examples) {
  struct CASE {
    DOSING_AND_FLUIDS_PARAMETERS parameters;
    double calcium;
    double albumin;
    const char* payne;  // The result.
    const char* variant;
    const char* payne_shown;  // The report's: 0.1 mg/dL, 0.01 mmol/L.
    const char* variant_shown;
  };
  const CASE cases[] = {
      {calcium_mg_dl, 8.0, 2.5, "9.5", "9.2", "9.5", "9.2"},
      {calcium_mg_dl, 9.2, 4.0, "9.2", "9.2", "9.2", "9.2"},
      {calcium_mg_dl, 10.5, 4.6, "9.9", "10.02", "9.9", "10.0"},
      {calcium_mg_dl, 7.0, 1.5, "9.5", "9", "9.5", "9.0"},
      {calcium_mmol_l, 2.00, 25, "2.37425", "2.3", "2.37", "2.30"},
      {calcium_mmol_l, 2.30, 40, "2.3", "2.3", "2.30", "2.30"},
      {calcium_mmol_l, 2.60, 46, "2.4503", "2.48", "2.45", "2.48"},
      // The worst cases of the hard limits stay above 0.
      {calcium_mg_dl, 3, 6.5, "0.5", "1", "0.5", "1.0"},
      {calcium_mmol_l, 0.75, 65, "0.126248", "0.25", "0.13", "0.25"},
  };
  for (const CASE& c : cases) {
    const bool mmol = c.parameters.calcium == CALCIUM_UNITS::mmol_l;
    SCOPED_TRACE(std::string(mmol ? "mmol/L " : "mg/dL ") + c.payne);
    const std::string unit = mmol ? "mmol/L" : "mg/dL";
    const FORMULA_RUN result = run_on_entries(
        dosing_and_fluids_formula, c.parameters, [&](CALCULATION_RECORD& r) {
          r.serum_calcium = c.calcium;
          r.serum_albumin = c.albumin;
        });
    EXPECT_EQ(result.record.result_text, c.payne);
    EXPECT_EQ(format_number(result.record.corrected_calcium_variant),
              c.variant);
    EXPECT_EQ(result.record.report_text,
              "Corrected Calcium (Payne 1973) : " + std::string(c.payne_shown) +
                  " (" + unit + ") \r\nCorrected Calcium (" +
                  (mmol ? "0.02" : "0.8") + " factor) : " + c.variant_shown +
                  " (" + unit + ") \r\n\r\n");
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/unit_conversions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/units.h"

namespace {

using R = CALCULATION_RECORD;

// The conversions tested, each as a mode of the table holds it.
constexpr CONVERSION_PARAMETERS lb_to_kg{
    &R::mass_lb,  OPERATION::times_factor, kilograms_per_pound,
    std::nullopt, "Pounds -> Kilograms",   "Pounds : ",
    "Pounds",     "Kilograms : ",          "Kilograms"};
constexpr CONVERSION_PARAMETERS kg_to_lb{&R::mass_kg,
                                         OPERATION::over_factor,
                                         kilograms_per_pound,
                                         std::nullopt,
                                         "Kilograms -> Pounds",
                                         "Kilograms : ",
                                         "Kilograms",
                                         "Pounds : ",
                                         "Pounds"};
constexpr CONVERSION_PARAMETERS in_to_cm{
    &R::length_in, OPERATION::times_factor, centimetres_per_inch,
    std::nullopt,  "Inches -> Centimeters", "Inches : ",
    "Inches",      "Centimeters : ",        "Centimeters"};
constexpr CONVERSION_PARAMETERS cm_to_in{&R::length_cm,
                                         OPERATION::over_factor,
                                         centimetres_per_inch,
                                         std::nullopt,
                                         "Centimeters -> Inches",
                                         "Centimeters : ",
                                         "Centimeters",
                                         "Inches : ",
                                         "Inches"};
// Molar, with the molecular weight entered.
constexpr CONVERSION_PARAMETERS mg_dl_to_umol_l{
    &R::value_mg_dl,   OPERATION::to_molar, micromolar_scale, std::nullopt,
    "mg/dL -> µmol/L", "Conversion : ",     "mg/dL",          "",
    "µmol/L"};
constexpr CONVERSION_PARAMETERS umol_l_to_mg_dl{&R::value_umol_l,
                                                OPERATION::from_molar,
                                                micromolar_scale,
                                                std::nullopt,
                                                "µmol/L -> mg/dL",
                                                "Conversion : ",
                                                "µmol/L",
                                                "",
                                                "mg/dL"};
// Molar, with a molecular weight of their own.
constexpr CONVERSION_PARAMETERS glucose_mg_dl_to_mmol_l{
    &R::value_mg_dl,
    OPERATION::to_molar,
    millimolar_scale,
    glucose_molecular_weight,
    "Glucose (mg/dL -> mmol/L)",
    "Conversion (mg/dL): ",
    "mg/dL",
    "Result (mmol/L): ",
    "mmol/L"};
constexpr CONVERSION_PARAMETERS glucose_mmol_l_to_mg_dl{
    &R::value_mmol_l,
    OPERATION::from_molar,
    millimolar_scale,
    glucose_molecular_weight,
    "Glucose (mmol/L -> mg/dL)",
    "Conversion (mmol/L): ",
    "mmol/L",
    "Result (mg/dL): ",
    "mg/dL"};
constexpr CONVERSION_PARAMETERS creatinine_mg_dl_to_umol_l{
    &R::value_mg_dl,
    OPERATION::to_molar,
    micromolar_scale,
    creatinine_molecular_weight,
    "Creatinine (mg/dL -> µmol/L)",
    "Conversion (mg/dL): ",
    "mg/dL",
    "Result (µmol/L): ",
    "µmol/L"};
constexpr CONVERSION_PARAMETERS creatinine_umol_l_to_mg_dl{
    &R::value_umol_l,
    OPERATION::from_molar,
    micromolar_scale,
    creatinine_molecular_weight,
    "Creatinine (µmol/L -> mg/dL)",
    "Conversion (µmol/L): ",
    "µmol/L",
    "Result (mg/dL): ",
    "mg/dL"};

struct CONVERSION_CASE {
  CONVERSION_PARAMETERS conversion;
  double value;
  double molecular_weight;  // Entered, read where the conversion has none.
  const char* result;
  const char* report;
};

TEST(unit_conversions, every_mode_converts_and_reports) {
  const CONVERSION_CASE cases[] = {
      {lb_to_kg, 1.0, 0.0, "0.453592",
       "RESULT : 0.453592 (Kilograms) \r\n\r\n"
       "Mode : Pounds -> Kilograms \r\n"
       "Pounds : 1 (Pounds) \r\n"
       "Kilograms : 0.453592 (Kilograms) \r\n"},
      {kg_to_lb, 0.453592, 0.0, "1",
       "RESULT : 1 (Pounds) \r\n\r\n"
       "Mode : Kilograms -> Pounds \r\n"
       "Kilograms : 0.453592 (Kilograms) \r\n"
       "Pounds : 1 (Pounds) \r\n"},
      {cm_to_in, 254.0, 0.0, "100",
       "RESULT : 100 (Inches) \r\n\r\n"
       "Mode : Centimeters -> Inches \r\n"
       "Centimeters : 254 (Centimeters) \r\n"
       "Inches : 100 (Inches) \r\n"},
      {in_to_cm, 10.0, 0.0, "25.4",
       "RESULT : 25.4 (Centimeters) \r\n\r\n"
       "Mode : Inches -> Centimeters \r\n"
       "Inches : 10 (Inches) \r\n"
       "Centimeters : 25.4 (Centimeters) \r\n"},
      {mg_dl_to_umol_l, 100.0, 100.0, "10000",
       "\r\nRESULT : 10000 (µmol/L) \r\n\r\n"
       "Mode : mg/dL -> µmol/L \r\n"
       "Molecular Weight : 100 (g/mol) \r\n"
       "Conversion : 100 (mg/dL) \r\n"},
      {umol_l_to_mg_dl, 10000.0, 100.0, "100",
       "\r\nRESULT : 100 (mg/dL) \r\n\r\n"
       "Mode : µmol/L -> mg/dL \r\n"
       "Molecular Weight : 100 (g/mol) \r\n"
       "Conversion : 10000 (µmol/L) \r\n"},
      {creatinine_mg_dl_to_umol_l, 113.11788, 0.0, "10000",
       "\r\nRESULT : 10000 (µmol/L) \r\n\r\n"
       "Mode : Creatinine (mg/dL -> µmol/L) \r\n"
       "Molecular Weight : 113.118 (g/mol) \r\n"
       "Conversion (mg/dL): 113.118 (mg/dL) \r\n"
       "Result (µmol/L): 10000 (µmol/L) \r\n"},
      {creatinine_umol_l_to_mg_dl, 10000.0, 0.0, "113.118",
       "\r\nRESULT : 113.118 (mg/dL) \r\n\r\n"
       "Mode : Creatinine (µmol/L -> mg/dL) \r\n"
       "Molecular Weight : 113.118 (g/mol) \r\n"
       "Conversion (µmol/L): 10000 (µmol/L) \r\n"
       "Result (mg/dL): 113.118 (mg/dL) \r\n"},
      {glucose_mg_dl_to_mmol_l, 180.16, 0.0, "10",
       "\r\nRESULT : 10 (mmol/L) \r\n\r\n"
       "Mode : Glucose (mg/dL -> mmol/L) \r\n"
       "Molecular Weight : 180.16 (g/mol) \r\n"
       "Conversion (mg/dL): 180.16 (mg/dL) \r\n"
       "Result (mmol/L): 10 (mmol/L) \r\n"},
      {glucose_mmol_l_to_mg_dl, 10.0, 0.0, "180.16",
       "\r\nRESULT : 180.16 (mg/dL) \r\n\r\n"
       "Mode : Glucose (mmol/L -> mg/dL) \r\n"
       "Molecular Weight : 180.16 (g/mol) \r\n"
       "Conversion (mmol/L): 10 (mmol/L) \r\n"
       "Result (mg/dL): 180.16 (mg/dL) \r\n"},
  };
  for (const CONVERSION_CASE& c : cases) {
    SCOPED_TRACE(c.report);
    CALCULATION_RECORD record;
    record.*c.conversion.input = c.value;
    record.molecular_weight = c.molecular_weight;
    FORMULA_CONTEXT context;
    conversion_formula(c.conversion, context, record);
    EXPECT_EQ(record.result_text, c.result);
    EXPECT_EQ(record.report_text, c.report);
  }
}

TEST(unit_conversions, fixed_molecular_weights_are_stored_in_the_record) {
  struct FIXED_CASE {
    CONVERSION_PARAMETERS conversion;
    double molecular_weight;
  };
  const FIXED_CASE cases[] = {
      {creatinine_mg_dl_to_umol_l, 113.11788},
      {creatinine_umol_l_to_mg_dl, 113.11788},
      {glucose_mg_dl_to_mmol_l, 180.16},
      {glucose_mmol_l_to_mg_dl, 180.16},
  };
  for (const FIXED_CASE& c : cases) {
    SCOPED_TRACE(c.molecular_weight);
    CALCULATION_RECORD record;
    // Left from an earlier conversion with the molecular weight entered.
    record.molecular_weight = 42.0;
    FORMULA_CONTEXT context;
    conversion_formula(c.conversion, context, record);
    EXPECT_EQ(record.molecular_weight, c.molecular_weight);
  }
}

TEST(unit_conversions, creatinine_units_are_88_4_apart) {
  CALCULATION_RECORD record;
  record.value_mg_dl = 1.0;
  FORMULA_CONTEXT context;
  conversion_formula(creatinine_mg_dl_to_umol_l, context, record);
  EXPECT_EQ(record.result_text, "88.4034");
}

TEST(unit_conversions, zero_molecular_weight_and_negative_values) {
  CALCULATION_RECORD record;
  record.value_mg_dl = 5.0;
  record.molecular_weight = 0.0;
  FORMULA_CONTEXT context;
  conversion_formula(mg_dl_to_umol_l, context, record);
  EXPECT_EQ(record.result_text, "inf");
  const std::string first_line = "\r\nRESULT : inf (µmol/L) \r\n";
  EXPECT_EQ(record.report_text.substr(0, first_line.size()), first_line);

  record.mass_lb = -10.0;
  conversion_formula(lb_to_kg, context, record);
  EXPECT_EQ(record.result_text, "-4.53592");
}

// Each conversion at the largest six-digit entry whose answer a double holds,
// and at the next six-digit entry, whose answer it does not (worked in exact
// arithmetic: the largest double is 1.797693e308). Where the largest double
// itself converts to a smaller number there is no entry past it. The answer
// must not be lost to a product on the way that overflows (1e307 µmol/L of
// creatinine gave no result), and no result must name the value.
TEST(unit_conversions, the_largest_answers_and_one_past_them) {
  struct EDGE_CASE {
    CONVERSION_PARAMETERS conversion;
    double value;
    double molecular_weight;  // Entered, read where the conversion has none.
    const char* result;       // Empty where there is no result.
    const char* no_result;
  };
  const char* const none = "";
  const EDGE_CASE cases[] = {
      {kg_to_lb, 8.15419e307, 0.0, "1.79769e+308", none},
      {kg_to_lb, 8.15420e307, 0.0, "",
       "8.1542e+307 Kilograms is more than 1.79769e+308 Pounds, the largest "
       "number this calculator shows."},
      {in_to_cm, 7.07753e307, 0.0, "1.79769e+308", none},
      {in_to_cm, 7.07754e307, 0.0, "",
       "7.07754e+307 Inches is more than 1.79769e+308 Centimeters, the "
       "largest number this calculator shows."},
      {lb_to_kg, 1.79769e308, 0.0, "8.15418e+307", none},
      {cm_to_in, 1.79769e308, 0.0, "7.07752e+307", none},
      // The first product of these overflows from 1.8e304 on.
      {creatinine_mg_dl_to_umol_l, 2.03351e306, 0.0, "1.79769e+308", none},
      {creatinine_mg_dl_to_umol_l, 2.03352e306, 0.0, "",
       "2.03352e+306 mg/dL is more than 1.79769e+308 µmol/L, the largest "
       "number this calculator shows."},
      {creatinine_umol_l_to_mg_dl, 1e307, 0.0, "1.13118e+305", none},
      {creatinine_umol_l_to_mg_dl, 1.79769e308, 0.0, "2.03351e+306", none},
      {glucose_mg_dl_to_mmol_l, 1.79769e308, 0.0, "9.9783e+306", none},
      {glucose_mmol_l_to_mg_dl, 9.97831e306, 0.0, "1.79769e+308", none},
      {glucose_mmol_l_to_mg_dl, 9.97832e306, 0.0, "",
       "9.97832e+306 mmol/L is more than 1.79769e+308 mg/dL, the largest "
       "number this calculator shows."},
      // The entered molecular weight, from 1 to 1e8 g/mol, is named too.
      {mg_dl_to_umol_l, 1.79769e304, 1.0, "1.79769e+308", none},
      {mg_dl_to_umol_l, 1.79770e304, 1.0, "",
       "1.7977e+304 mg/dL at a molecular weight of 1 g/mol is more than "
       "1.79769e+308 µmol/L, the largest number this calculator shows."},
      {mg_dl_to_umol_l, 1.79769e308, 1e8, "1.79769e+304", none},
      {umol_l_to_mg_dl, 1.79769e304, 1e8, "1.79769e+308", none},
      {umol_l_to_mg_dl, 1.79770e304, 1e8, "",
       "1.7977e+304 µmol/L at a molecular weight of 1e+08 g/mol is more than "
       "1.79769e+308 mg/dL, the largest number this calculator shows."},
      {umol_l_to_mg_dl, 1.79769e308, 1.0, "1.79769e+304", none},
  };
  for (const EDGE_CASE& c : cases) {
    SCOPED_TRACE(std::string(c.conversion.mode_name) + " " +
                 std::to_string(c.value));
    CALCULATION_RECORD record;
    record.*c.conversion.input = c.value;
    record.molecular_weight = c.molecular_weight;
    FORMULA_CONTEXT context;
    conversion_formula(c.conversion, context, record);
    EXPECT_EQ(context.no_result, c.no_result);
    if (*c.result != '\0') {
      EXPECT_EQ(record.result_text, c.result);
    }
  }
}

}  // namespace

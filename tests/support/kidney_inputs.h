// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a kidney function calculation, run through the formula of
// its family with the parameters given, as the guided engine does at the end
// of the calculation.
#pragma once

#include <string>

#include "formulas/children_kidney_function.h"
#include "formulas/japanese_kidney_function.h"
#include "formulas/kidney_function.h"
#include "support/formula.h"

inline constexpr double male = 0.0;    // As the sex prompt stores 1 (Male).
inline constexpr double female = 1.0;  // As the sex prompt stores 2 (Female).

// The KDIGO 2024 categories as the reports write them.
inline constexpr const char* g1 = "G1 (normal or high)";
inline constexpr const char* g2 = "G2 (mildly decreased)";
inline constexpr const char* g3a = "G3a (mildly to moderately decreased)";
inline constexpr const char* g3b = "G3b (moderately to severely decreased)";
inline constexpr const char* g4 = "G4 (severely decreased)";
inline constexpr const char* g5 = "G5 (kidney failure)";

// "eGFR : X (mL/min/1.73m²) ", "GFR category : TEXT " and the empty line.
inline std::string egfr_report(const std::string& egfr,
                               const std::string& category) {
  return "eGFR : " + egfr + " (mL/min/1.73m²) \r\nGFR category : " + category +
         " \r\n\r\n";
}

struct KIDNEY_INPUTS {
  double age;  // Years; months for the Japanese infants.
  double sex;
  double creatinine = 0.0;  // In the unit of the parameters' creatinine.
  double cystatin_c = 0.0;
  double height_cm = 0.0;
  double weight_kg = 0.0;
};

using KIDNEY_RUN = FORMULA_RUN;

// The entries written into a fresh record: the creatinine into the slot of
// the unit given, the other creatinine slot a value that would change the
// result if it were read.
inline CALCULATION_RECORD kidney_record(const KIDNEY_INPUTS& in,
                                        CREATININE_UNIT creatinine) {
  CALCULATION_RECORD record;
  record.age = in.age;
  record.sex = in.sex;
  record.serum_creatinine_mg_dl = 9.0;
  record.serum_creatinine_umol_l = 900.0;
  record.*creatinine.slot = in.creatinine;
  record.serum_cystatin_c_mg_l = in.cystatin_c;
  record.height_cm = in.height_cm;
  record.weight_kg = in.weight_kg;
  return record;
}

inline KIDNEY_RUN run_kidney(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                             const KIDNEY_INPUTS& in) {
  KIDNEY_RUN result{kidney_record(in, parameters.creatinine), {}};
  kidney_function_formula(parameters, result.context, result.record);
  return result;
}

inline KIDNEY_RUN run_kidney(const JAPANESE_KIDNEY_PARAMETERS& parameters,
                             const KIDNEY_INPUTS& in) {
  KIDNEY_RUN result{kidney_record(in, parameters.creatinine), {}};
  japanese_kidney_function_formula(parameters, result.context, result.record);
  return result;
}

// The children's equations take the creatinine in mg/dL.
inline KIDNEY_RUN run_kidney(const CHILD_KIDNEY_PARAMETERS& parameters,
                             const KIDNEY_INPUTS& in) {
  KIDNEY_RUN result{kidney_record(in, creatinine_mg_dl), {}};
  children_kidney_function_formula(parameters, result.context, result.record);
  return result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a kidney function calculation, run through its formula as
// the guided engine does at the end of the calculation.
#pragma once

#include <string>
#include <string_view>

#include "guided/mode_table.h"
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
  double creatinine = 0.0;  // In the unit of the mode's creatinine prompt.
  double cystatin_c = 0.0;
  double height_cm = 0.0;
  double weight_kg = 0.0;
};

struct KIDNEY_RUN {
  CALCULATION_RECORD record;
  FORMULA_CONTEXT context;
};

// The creatinine goes into the slot of the mode's creatinine prompt; the
// other creatinine slot holds a value that would change the result if it
// were read.
inline KIDNEY_RUN run_kidney(std::string_view slug, const KIDNEY_INPUTS& in) {
  KIDNEY_RUN result;
  CALCULATION_RECORD& record = result.record;
  record.age = in.age;
  record.sex = in.sex;
  record.serum_creatinine_mg_dl = 9.0;
  record.serum_creatinine_umol_l = 900.0;
  const MODE_ROW* row = find_mode_by_slug(slug);
  if (row != nullptr) {
    for (const PROMPT& prompt : row->prompts) {
      if (prompt.slot == &CALCULATION_RECORD::serum_creatinine_mg_dl ||
          prompt.slot == &CALCULATION_RECORD::serum_creatinine_umol_l) {
        record.*prompt.slot = in.creatinine;
      }
    }
  }
  record.serum_cystatin_c_mg_l = in.cystatin_c;
  record.height_cm = in.height_cm;
  record.weight_kg = in.weight_kg;
  run_formula(slug, result.context, record);
  return result;
}

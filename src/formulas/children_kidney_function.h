// SPDX-License-Identifier: GPL-3.0-or-later
// Kidney function for children and young adults beyond CKiD U25 creatinine:
// the bedside Schwartz equation, CKiD U25 cystatin C and the average of the
// CKiD U25 creatinine and cystatin C equations, and the EKFC cystatin C
// equation. The equations are plain functions of their inputs; the entry
// limits of the prompts keep the inputs in range.
#pragma once

#include <string_view>

#include "formulas/glomerular_filtration_rate.h"
#include "formulas/kidney_function.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"

enum class CHILD_EQUATION {
  bedside_schwartz,
  ckid_u25_cystatin_c,
  ckid_u25_average,
  ekfc_cystatin_c,
};

// What differs between the modes of the family: the equation alone.
struct CHILD_KIDNEY_PARAMETERS {
  CHILD_EQUATION equation;
};

// The report's last line: the equation and its source in short (the
// product's reference page gives the full references), and the source of
// the GFR category.
inline constexpr std::string_view bedside_schwartz_source =
    "bedside Schwartz equation (Schwartz, J Am Soc Nephrol 2009)";
inline constexpr std::string_view bedside_schwartz_method =
    with_gfr_categories<bedside_schwartz_source>;
inline constexpr std::string_view ckid_u25_cystatin_source =
    "CKiD U25 cystatin C equation (Pierce, Kidney Int 2021)";
inline constexpr std::string_view ckid_u25_cystatin_method =
    with_gfr_categories<ckid_u25_cystatin_source>;
inline constexpr std::string_view ckid_u25_average_source =
    "average of the CKiD U25 creatinine and cystatin C equations (Pierce, "
    "Kidney Int 2021)";
inline constexpr std::string_view ckid_u25_average_method =
    with_gfr_categories<ckid_u25_average_source>;
inline constexpr std::string_view ekfc_cystatin_source =
    "EKFC cystatin C equation (Pottel, N Engl J Med 2023)";
inline constexpr std::string_view ekfc_cystatin_method =
    with_gfr_categories<ekfc_cystatin_source>;

// eGFR in mL/min/1.73 m²: height in cm, creatinine in mg/dL, cystatin C in
// mg/L, age in years.
double bedside_schwartz(double height_cm, double scr_mg_dl);
// CKiD U25 cystatin C: eGFR = K × (1 ÷ cystatin C), K by age and sex.
double ckid_u25_cystatin_k(double age, SEX sex);
double ckid_u25_cystatin_c(double age, SEX sex, double scys_mg_l);
// EKFC cystatin C: Q is the median cystatin C (mg/L) of healthy adults of
// the age, the same for both sexes.
double ekfc_cystatin_q(double age);
double ekfc_cystatin_c(double age, double scys_mg_l);

// Runs the equation of the row's CHILD_KIDNEY_PARAMETERS on the record's
// inputs, stores the results and writes result_text and report_text.
// Returns the eGFR.
double children_kidney_function_formula(
    const CHILD_KIDNEY_PARAMETERS& parameters, FORMULA_CONTEXT& context,
    CALCULATION_RECORD& record);

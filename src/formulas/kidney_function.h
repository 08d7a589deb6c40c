// SPDX-License-Identifier: GPL-3.0-or-later
// Kidney function by current guidelines: the race-free CKD-EPI 2021
// equations, CKD-EPI 2012 cystatin C, EKFC, CKiD U25, Cockcroft-Gault with the
// dosing weights and an eGFR not indexed to 1.73 m², each eGFR with its KDIGO
// 2024 GFR category. The equations are plain functions of their inputs; the
// report writing reads the record and the mode's parameters. Nothing here
// checks an entry: the entry limits of the prompts keep the inputs in range.
#pragma once

#include <string>
#include <string_view>

#include "formulas/body_surface_area.h"
#include "formulas/creatinine_clearance.h"
#include "formulas/glomerular_filtration_rate.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/joined_text.h"

enum class KIDNEY_EQUATION {
  ckd_epi_2021_creatinine,
  ckd_epi_2012_cystatin_c,
  ckd_epi_2021_creatinine_cystatin_c,
  ekfc_creatinine,
  ckid_u25_creatinine,
  cockcroft_gault_dosing_weights,
  ckd_epi_2021_not_indexed,
  ckd_epi_2009_creatinine,
};

// What differs between the kidney function modes: the equation and the
// slot and unit of the serum creatinine. The sex is entered.
struct KIDNEY_FUNCTION_PARAMETERS {
  KIDNEY_EQUATION equation;
  CREATININE_UNIT creatinine = creatinine_mg_dl;
};

// The report's last line names the equation and its source in short (the
// product's reference page gives the full references); an eGFR's line then
// names the source of its GFR category. The eGFRs of the Japanese and the
// children's modes end the same way.
inline constexpr std::string_view gfr_categories_source =
    "; GFR categories of KDIGO 2024 (Kidney Int 2024)";
template <const std::string_view& equation>
inline constexpr std::string_view with_gfr_categories =
    joined_text<equation, gfr_categories_source>;

inline constexpr std::string_view ckd_epi_2021_source =
    "CKD-EPI 2021 creatinine equation (Inker, N Engl J Med 2021)";
inline constexpr std::string_view ckd_epi_2021_method =
    with_gfr_categories<ckd_epi_2021_source>;
inline constexpr std::string_view ckd_epi_cystatin_source =
    "CKD-EPI 2012 cystatin C equation (Inker, N Engl J Med 2012)";
inline constexpr std::string_view ckd_epi_cystatin_method =
    with_gfr_categories<ckd_epi_cystatin_source>;
inline constexpr std::string_view ckd_epi_combined_source =
    "CKD-EPI 2021 creatinine-cystatin C equation (Inker, N Engl J Med 2021)";
inline constexpr std::string_view ckd_epi_combined_method =
    with_gfr_categories<ckd_epi_combined_source>;
inline constexpr std::string_view ekfc_source =
    "EKFC creatinine equation (Pottel, Ann Intern Med 2021)";
inline constexpr std::string_view ekfc_method =
    with_gfr_categories<ekfc_source>;
inline constexpr std::string_view ckid_u25_source =
    "CKiD U25 creatinine equation (Pierce, Kidney Int 2021)";
inline constexpr std::string_view ckid_u25_method =
    with_gfr_categories<ckid_u25_source>;
inline constexpr std::string_view dosing_weights_source =
    " with the ideal body weight of Devine (Drug Intell Clin Pharm 1974) and "
    "the adjusted body weight of Bauer (Eur J Clin Pharmacol 1983)";
inline constexpr std::string_view dosing_weights_method =
    joined_text<cockcroft_gault_method, dosing_weights_source>;
inline constexpr std::string_view not_indexed_source =
    joined_text<ckd_epi_2021_source, dubois_rescaling_source>;
inline constexpr std::string_view not_indexed_method =
    with_gfr_categories<not_indexed_source>;
inline constexpr std::string_view ckd_epi_2009_source =
    "CKD-EPI 2009 creatinine equation without the race coefficient (Levey, "
    "Ann Intern Med 2009), as NICE NG203 recommends";
inline constexpr std::string_view ckd_epi_2009_method =
    with_gfr_categories<ckd_epi_2009_source>;

// eGFR in mL/min/1.73 m²; creatinine in mg/dL, cystatin C in mg/L, age in
// years.
double ckd_epi_2021_creatinine(double age, SEX sex, double scr_mg_dl);
double ckd_epi_2009_creatinine(double age, SEX sex, double scr_mg_dl);
double ckd_epi_2012_cystatin_c(double age, SEX sex, double scys_mg_l);
double ckd_epi_2021_creatinine_cystatin_c(double age, SEX sex, double scr_mg_dl,
                                          double scys_mg_l);

// EKFC works in µmol/L: Q is the median creatinine of healthy White
// Europeans of the age and sex.
double ekfc_q_umol_l(double age, SEX sex);
double ekfc_creatinine(double age, SEX sex, double scr_umol_l);

// CKiD U25: eGFR = K × height (m) ÷ creatinine (mg/dL), K by age and sex.
double ckid_u25_k(double age, SEX sex);
double ckid_u25_creatinine(double age, SEX sex, double height_cm,
                           double scr_mg_dl);

// Dosing weights in kg and the Cockcroft-Gault clearance in mL/min.
double devine_ideal_body_weight(SEX sex, double height_cm);
double adjusted_body_weight(double ideal_kg, double actual_kg);
double cockcroft_gault(double age, SEX sex, double weight_kg, double scr_mg_dl);

double not_indexed_egfr(double egfr, double body_surface_area);

// The KDIGO 2024 GFR category of an eGFR as the report shows it, "G3a
// (mildly to moderately decreased)"; empty for a value that is not a number.
// The report says instead that there is none below 2 years of age.
std::string_view kdigo_gfr_category(double egfr);

// The pieces of the kidney function reports, shared by the families of
// kidney_function, japanese_kidney_function and children_kidney_function.
// "label : value (unit) " and the line break.
std::string kidney_report_line(std::string_view label, double value,
                               std::string_view unit);
// "label : value (unit) " with the value to a number of decimals.
std::string kidney_report_line(std::string_view label, double value,
                               int decimals, std::string_view unit);
// "label : text " and the line break, for a category or a value that is not
// a number ("not computed").
std::string kidney_text_line(std::string_view label, std::string_view text);
// The category of an eGFR at an age in years: KDIGO's, or that there is none
// below 2 years of age.
std::string_view gfr_category_at_age(double egfr, double age);
// "eGFR : X (mL/min/1.73m²) " and "GFR category : TEXT ", each with its line
// break; the category at the age, or KDIGO's where no age is entered.
std::string egfr_report_lines(double egfr, double age);
std::string egfr_report_lines(double egfr);
// The serum creatinine of the record in mg/dL, from the slot and unit given.
double creatinine_in_mg_dl(CREATININE_UNIT creatinine,
                           const CALCULATION_RECORD& record);

// Runs the equation of the row's KIDNEY_FUNCTION_PARAMETERS on the record's
// inputs (sex as stored by the sex prompt: 0 male, 1 female), stores the
// results and writes result_text and report_text.
// Returns the eGFR or clearance the report ends on.
double kidney_function_formula(const KIDNEY_FUNCTION_PARAMETERS& parameters,
                               FORMULA_CONTEXT& context,
                               CALCULATION_RECORD& record);

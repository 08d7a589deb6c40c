// SPDX-License-Identifier: GPL-3.0-or-later
// Kidney function for Japanese patients: the Japanese Society of
// Nephrology's adult equations from creatinine (indexed, and not indexed for
// drug dosing) and from cystatin C, and the Japanese Society for Pediatric
// Nephrology's equations for children of 2 to 18 years and for infants of 3
// to 23 months, from a reference creatinine for the height. The equations are
// plain functions of their inputs; the entry limits of the prompts keep the
// inputs in range, and the report writing here never shows a value that lies
// outside what the equation can give.
#pragma once

#include <string_view>

#include "formulas/body_surface_area.h"
#include "formulas/glomerular_filtration_rate.h"
#include "formulas/kidney_function.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/joined_text.h"

enum class JAPANESE_EQUATION {
  jsn_creatinine,
  jsn_creatinine_not_indexed,
  jsn_cystatin_c,
  jspn_children,
  jspn_infants,
};

// What differs between the Japanese modes: the equation and the slot and
// unit of the serum creatinine. The sex is entered.
struct JAPANESE_KIDNEY_PARAMETERS {
  JAPANESE_EQUATION equation;
  CREATININE_UNIT creatinine = creatinine_mg_dl;
};

// The report's last line: the equation and its source in short (the
// product's reference page gives the full references), and for an eGFR the
// source of its GFR category.
inline constexpr std::string_view jsn_creatinine_source =
    "JSN eGFRcreat equation for Japanese adults (Matsuo, Am J Kidney Dis "
    "2009)";
inline constexpr std::string_view jsn_creatinine_method =
    with_gfr_categories<jsn_creatinine_source>;
inline constexpr std::string_view jsn_equation_source =
    "JSN eGFRcreat equation (Matsuo, Am J Kidney Dis 2009)";
inline constexpr std::string_view jsn_not_indexed_source =
    joined_text<jsn_equation_source, dubois_rescaling_source>;
inline constexpr std::string_view jsn_not_indexed_method =
    with_gfr_categories<jsn_not_indexed_source>;
inline constexpr std::string_view jsn_cystatin_source =
    "JSN eGFRcys equation for Japanese adults (Horio, Am J Kidney Dis 2013)";
inline constexpr std::string_view jsn_cystatin_method =
    with_gfr_categories<jsn_cystatin_source>;
inline constexpr std::string_view jspn_children_source =
    "JSPN equation for Japanese children with the reference creatinine for "
    "the height (Uemura, Clin Exp Nephrol 2014)";
inline constexpr std::string_view jspn_children_method =
    with_gfr_categories<jspn_children_source>;
// KDIGO's GFR categories start at 2 years: the infants' line names none.
inline constexpr std::string_view jspn_infants_method =
    "JSPN equation for Japanese children (Uemura, Clin Exp Nephrol 2014) × "
    "the age factor R for infants (Uemura, Clin Exp Nephrol, letter, doi "
    "10.1007/s10157-017-1460-3)";

// eGFR in mL/min/1.73 m²; creatinine in mg/dL, cystatin C in mg/L, age in
// years. The cystatin C equation can give 0 or below at very high cystatin C
// in old age (its −8 term).
double jsn_creatinine(double age, SEX sex, double scr_mg_dl);
double jsn_cystatin_c(double age, SEX sex, double scys_mg_l);

// The reference serum creatinine (mg/dL, enzymatic) of a Japanese child of
// the height and sex; the eGFR of a child of 2 years and over from it; the
// age factor R of an infant (age in months), by which that eGFR is
// multiplied below 2 years.
double jspn_reference_creatinine(SEX sex, double height_cm);
double jspn_egfr(double reference_creatinine, double scr_mg_dl);
double jspn_infant_age_factor(double age_months);

// The female reference polynomial is highest at about 173 cm and falls above
// it: from 175 cm it underestimates, and above 185 cm it falls so steeply
// (0.534 mg/dL at 185 cm, 0 at about 200 cm) that no eGFR is given.
inline constexpr double female_falling_from_cm = 175.0;
inline constexpr double female_last_computed_cm = 185.0;
inline constexpr std::string_view female_falling =
    "The female reference creatinine polynomial is highest at about 173 cm "
    "and falls above it: the reference creatinine, and so the eGFR, is "
    "underestimated.";
inline constexpr std::string_view cystatin_c_at_or_below_0 =
    "The JSN cystatin C equation gives a value of 0 or below for these "
    "entries (its −8 term exceeds the rest): the GFR is in the kidney failure "
    "range.";

// Runs the equation of the row's JAPANESE_KIDNEY_PARAMETERS on the record's
// inputs, stores the results and writes result_text and report_text.
// Returns the eGFR the report ends on, or nothing where the report shows
// none.
FORMULA_RESULT japanese_kidney_function_formula(
    const JAPANESE_KIDNEY_PARAMETERS& parameters, FORMULA_CONTEXT& context,
    CALCULATION_RECORD& record);

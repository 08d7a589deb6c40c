// SPDX-License-Identifier: GPL-3.0-or-later
// The next step after an eGFR: the KDIGO 2024 CKD risk from the GFR and
// albuminuria categories, the 4-variable Kidney Failure Risk Equation, the
// KDIGO stage of an acute kidney injury by its creatinine criteria, and the
// fractional excretions of sodium and urea with their patterns. The
// equations are plain functions of their inputs; nothing here checks an
// entry (the entry limits of the prompts keep the inputs in range), and
// nothing here decides what the calculation cannot know: whether a rise
// happened within its time window, or which creatinine is the baseline.
#pragma once

#include <string_view>

#include "formulas/glomerular_filtration_rate.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/joined_text.h"

enum class KIDNEY_RISK_CALCULATION {
  kdigo_ckd_risk,
  kidney_failure_risk,
  aki_stage,
  fractional_excretion_sodium,
  fractional_excretion_urea,
};

// The units of a mode's laboratory entries: conventional (ACR mg/g,
// creatinine mg/dL, urea nitrogen mg/dL) or SI (ACR mg/mmol, serum
// creatinine µmol/L, urine creatinine mmol/L, urea mmol/L).
enum class LAB_UNITS { conventional, si };

// What differs between the modes of the family: the calculation and its
// units.
struct KIDNEY_RISK_PARAMETERS {
  KIDNEY_RISK_CALCULATION calculation;
  LAB_UNITS units = LAB_UNITS::conventional;
};

// The report's last line: the method and its source in short (the product's
// reference page gives the full references). The KFRE's names the baselines
// of the region entered; the table's row names the non-North American ones.
inline constexpr std::string_view ckd_risk_method =
    "GFR and albuminuria categories and heat map of KDIGO 2024 (Kidney Int "
    "2024); monitoring frequencies of the KDIGO grid (Levey, Kidney Int 2011)";
inline constexpr std::string_view kfre_source =
    "4-variable Kidney Failure Risk Equation (Tangri, JAMA 2011) with the ";
inline constexpr std::string_view kfre_other_baselines =
    "non-North American baselines (Tangri, JAMA 2016)";
inline constexpr std::string_view kfre_north_american_baselines =
    "original North American baselines (as given in Tangri, JAMA 2016)";
inline constexpr std::string_view kfre_method =
    joined_text<kfre_source, kfre_other_baselines>;
inline constexpr std::string_view kfre_north_american_method =
    joined_text<kfre_source, kfre_north_american_baselines>;
inline constexpr std::string_view aki_method =
    "KDIGO AKI stage by the serum creatinine criteria (KDIGO AKI guideline, "
    "Kidney Int Suppl 2012)";
inline constexpr std::string_view fena_method =
    "FENa = urine Na × serum creatinine ÷ (serum Na × urine creatinine) × "
    "100 (Espinel, JAMA 1976)";
inline constexpr std::string_view feurea_method =
    "FEUrea = urine urea × serum creatinine ÷ (serum urea × urine "
    "creatinine) × 100 (Carvounis, Kidney Int 2002)";

// KDIGO albuminuria category 1 to 3 of an ACR, each unit with its own
// limits (30 and 300 mg/g; 3 and 30 mg/mmol), never converted.
int albuminuria_category(double acr, LAB_UNITS units);
// The KDIGO heat map: risk level 1 (low) to 4 (very high) and how often a
// year eGFR and ACR are measured, for a GFR category (its text as
// kdigo_gfr_category gives it) and an albuminuria category 1 to 3.
struct CKD_RISK {
  int level;
  std::string_view monitoring;
};
CKD_RISK kdigo_ckd_risk(std::string_view gfr_category, int albuminuria);

// The 4-variable Kidney Failure Risk Equation (kfre_method), as a percentage.
// ACR in mg/g; an ACR in mg/mmol is divided by 0.11312 first.
enum class KFRE_REGION { north_america, other };
enum class KFRE_HORIZON { two_years, five_years };
double kidney_failure_risk(double age, SEX sex, double egfr, double acr_mg_g,
                           KFRE_REGION region, KFRE_HORIZON horizon);
double acr_mg_g_from_mg_mmol(double acr_mg_mmol);

// The KDIGO AKI stage 0 (no criterion met) to 3 by the creatinine criteria
// alone, baseline and current in the same unit.
int aki_stage(double baseline, double current, LAB_UNITS units);

// A fractional excretion in %: of sodium from sodium in mmol/L, of urea from
// urea or urea nitrogen in one unit; creatinines in mg/dL (conventional) or
// serum µmol/L and urine mmol/L (SI).
double fractional_excretion(double serum, double urine, double serum_creatinine,
                            double urine_creatinine, LAB_UNITS units);

// The pattern of a fractional excretion (%), decided on the unrounded
// value: sodium below 1 prerenal, 1 to 3 indeterminate, above 3 acute
// tubular necrosis; urea 35 or below prerenal.
std::string_view sodium_excretion_pattern(double fena);
std::string_view urea_excretion_pattern(double feurea);

// Runs the calculation of the parameters on the record's inputs, stores the
// results, writes result_text and report_text, and returns the result (NaN
// when there is none).
double kidney_risk_formula(const KIDNEY_RISK_PARAMETERS& parameters,
                           FORMULA_CONTEXT& context,
                           CALCULATION_RECORD& record);

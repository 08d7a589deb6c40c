// SPDX-License-Identifier: GPL-3.0-or-later
// Glomerular filtration rate by the MDRD equation with the coefficients of
// four races, and its stage: one operation for the sixteen modes, driven by
// the parameters in the mode's row.
#pragma once

#include <optional>
#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/sex.h"

// The MDRD equation, GFR = C × creatinine ^ a × age ^ b × race factor ×
// female factor, in the four-variable form (C 186, Black factor 1.21), with
// the coefficients refitted for Japanese and for Chinese patients. Each set
// of coefficients is followed by the report's last line, which names the
// equation and its source in short (the product's reference page gives the
// full references).
struct MDRD_COEFFICIENTS {
  double coefficient;
  double creatinine_exponent;
  double age_exponent;
  std::optional<double> race_factor;
  double female_factor;
};

inline constexpr MDRD_COEFFICIENTS mdrd_black{186.0, -1.154, -0.203, 1.21,
                                              0.742};
inline constexpr std::string_view mdrd_black_method =
    "four-variable MDRD Study equation with the race coefficient (no longer "
    "recommended), constant 186 (Levey, Ann Intern Med 1999; J Am Soc "
    "Nephrol 2000)";
inline constexpr MDRD_COEFFICIENTS mdrd_japanese{194.0, -1.094, -0.287,
                                                 std::nullopt, 0.739};
inline constexpr std::string_view japanese_gfr_method =
    "Japanese eGFR equation (Matsuo, Am J Kidney Dis 2009)";
inline constexpr MDRD_COEFFICIENTS mdrd_chinese{175.0, -1.234, -0.179,
                                                std::nullopt, 0.79};
inline constexpr std::string_view chinese_gfr_method =
    "modified MDRD equation for Chinese patients (Ma, J Am Soc Nephrol 2006)";
inline constexpr MDRD_COEFFICIENTS mdrd_other{186.0, -1.154, -0.203,
                                              std::nullopt, 0.742};
inline constexpr std::string_view mdrd_other_method =
    "four-variable MDRD Study equation, constant 186 (Levey, Ann Intern Med "
    "1999; J Am Soc Nephrol 2000)";
// The four-variable equation re-expressed for IDMS-standardised creatinine
// (Levey et al., Ann Intern Med 2006), without the race factor.
inline constexpr MDRD_COEFFICIENTS mdrd_175{175.0, -1.154, -0.203, std::nullopt,
                                            0.742};

// The serum creatinine slot of a mode and the divisor that turns it into
// mg/dL (1 for mg/dL, which changes no value; 88.4 µmol/L per mg/dL).
struct CREATININE_UNIT {
  RECORD_SLOT slot;
  double per_mg_dl;
};

inline constexpr CREATININE_UNIT creatinine_mg_dl{
    &CALCULATION_RECORD::serum_creatinine_mg_dl, 1.0};
inline constexpr CREATININE_UNIT creatinine_umol_l{
    &CALCULATION_RECORD::serum_creatinine_umol_l, 88.4};

struct GFR_PARAMETERS {
  SEX sex;
  const MDRD_COEFFICIENTS* race;
  CREATININE_UNIT creatinine;
};

// The MDRD GFR of the coefficients, creatinine first, then the age, the
// race factor where the row has one and the female factor.
double mdrd_gfr(const MDRD_COEFFICIENTS& race, SEX sex, double scr_mg_dl,
                double age);

// Returns the GFR.
double gfr_formula(const GFR_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record);

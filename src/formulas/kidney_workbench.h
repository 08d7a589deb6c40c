// SPDX-License-Identifier: GPL-3.0-or-later
// Every eGFR for one patient: the patient entered once, the preferred
// estimate of the chosen guideline, every equation whose population
// includes the patient's age (each computed by the function of its own
// calculation, with the same entries), the clearances for dosing, and how
// far the estimates agree. It decides nothing a single equation does not:
// the spread shows how much the choice of equation matters, not which is
// right.
#pragma once

#include <string_view>

#include "formulas/glomerular_filtration_rate.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"

// The report's last line: how the estimates are chosen and compared, and the
// sources in short (the product's reference page gives the full references;
// each equation is cited by its own calculation).
inline constexpr std::string_view workbench_method =
    "every eGFR equation valid at this age, each as its own mode computes it; "
    "preferred estimate by KDIGO 2024 (Kidney Int 2024), NICE NG203 (2021) or "
    "JSN/JSPN; discordance at 20 % (Fu, J Am Soc Nephrol 2023)";

// What differs between the two modes: the unit of the creatinine.
struct KIDNEY_WORKBENCH_PARAMETERS {
  CREATININE_UNIT creatinine;
};

// The guidelines of the Select Guideline prompt, as stored.
enum class KIDNEY_GUIDELINE { kdigo = 1, nice = 2, jsn = 3 };

// Reads age, sex, height, weight, the creatinine of the parameters, cystatin
// C (0 not measured) and the guideline; stores the preferred eGFR in gfr
// and writes result_text and report_text.
double kidney_workbench_formula(const KIDNEY_WORKBENCH_PARAMETERS& parameters,
                                FORMULA_CONTEXT& context,
                                CALCULATION_RECORD& record);

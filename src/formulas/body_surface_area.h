// SPDX-License-Identifier: GPL-3.0-or-later
// Body surface area by five published formulas and their mean, followed in
// the report by the universal body mass index block.
#pragma once

#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/units.h"

// The report's last line: the five formulas and their sources in short (the
// product's reference page gives the full references).
inline constexpr std::string_view bsa_method =
    "the formulas of Boyd (1935), DuBois (Arch Intern Med 1916), Gehan and "
    "George (Cancer Chemother Rep 1970), Haycock (J Pediatr 1978) and "
    "Mosteller (N Engl J Med 1987), and their mean";
// How the method line of an eGFR not indexed to 1.73 m² names the area that
// turns it into the patient's own.
inline constexpr std::string_view dubois_rescaling_source =
    " × DuBois body surface area (Arch Intern Med 1916) ÷ 1.73";

// DuBois's formula (bsa_method) on kilograms and centimetres: 0.007184 × W ^
// 0.425 × H ^ 0.725. The measured clearance of drug dosing and the not-indexed
// eGFRs use these constants.
inline constexpr double dubois_coefficient = 0.007184;
inline constexpr double dubois_weight_exponent = 0.425;
inline constexpr double dubois_height_exponent = 0.725;

// DuBois's formula on kilograms and centimetres, in the order written above.
double dubois_body_surface_area(double weight_kg, double height_cm);

struct BSA_PARAMETERS {
  HEIGHT_ENTRY height;
};

// Returns the mean of the five areas.
double bsa_formula(const BSA_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record);

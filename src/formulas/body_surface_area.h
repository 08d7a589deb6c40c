// SPDX-License-Identifier: GPL-3.0-or-later
// Body surface area by five published formulas and their mean, followed in
// the report by the universal body mass index block.
#pragma once

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/units.h"

// DuBois & DuBois 1916 on kilograms and centimetres: 0.007184 × W ^ 0.425 ×
// H ^ 0.725. The measured clearance of drug dosing and the not-indexed eGFRs
// use these constants.
inline constexpr double dubois_coefficient = 0.007184;
inline constexpr double dubois_weight_exponent = 0.425;
inline constexpr double dubois_height_exponent = 0.725;

// DuBois & DuBois 1916 on kilograms and centimetres, in the order written
// above.
double dubois_body_surface_area(double weight_kg, double height_cm);

struct BSA_PARAMETERS {
  HEIGHT_ENTRY height;
};

// Returns the mean of the five areas.
double bsa_formula(const BSA_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record);

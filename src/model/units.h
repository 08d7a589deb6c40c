// SPDX-License-Identifier: GPL-3.0-or-later
// Unit constants shared by the keypad, the guided engine and the formulas.
#pragma once

// How a mode takes the height, which decides the weight unit: centimetres
// with kilograms; inches, or feet and inches, with pounds.
enum class HEIGHT_ENTRY { centimetres, inches, feet_and_inches };

inline constexpr double centimetres_per_inch = 2.54;
// Kilograms per pound to six significant digits. Pounds are computed by
// dividing by it, never by multiplying by a second constant, so that both
// directions of a conversion use the same number.
inline constexpr double kilograms_per_pound = 0.453592;
inline constexpr double inches_per_foot = 12.0;
inline constexpr double centimetres_per_metre = 100.0;
inline constexpr double months_per_year = 12.0;
// The molecular weights (g/mol) of the fixed laboratory conversions.
inline constexpr double creatinine_molecular_weight = 113.11788;
inline constexpr double glucose_molecular_weight = 180.16;

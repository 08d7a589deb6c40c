// SPDX-License-Identifier: GPL-3.0-or-later
// Estimated blood volume by Nadler's formula (one operation for the metric
// and the feet-and-inches modes, driven by the parameters in the mode's row)
// and the allowable blood loss from an average blood volume per kilogram.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"

// How a mode turns its inputs into inches (height_in) and pounds
// (weight_lb), and which entered values the report shows.
struct BLOOD_VOLUME_PARAMETERS {
  void (*set_inches_and_pounds)(CALCULATION_RECORD&);
  RECORD_SLOT shown_height;
  std::string_view height_unit;
  RECORD_SLOT shown_weight;
  std::string_view weight_unit;
};

// The report's last line: the equation and its source in short (the product's
// reference page gives the full reference).
inline constexpr std::string_view blood_volume_method =
    "Nadler equation (Nadler, Surgery 1962)";

void convert_from_metric(CALCULATION_RECORD& record);
void join_feet_and_inches(CALCULATION_RECORD& record);

// Returns the estimated blood volume.
double blood_volume_formula(const BLOOD_VOLUME_PARAMETERS& parameters,
                            FORMULA_CONTEXT& context,
                            CALCULATION_RECORD& record);

// The patient types of the allowable blood loss, in the order of its prompt:
// the number typed, the code the record stores for it (which the formula
// looks up), the name, and the average blood volume per kilogram.
struct PATIENT_TYPE {
  double entry;
  double code;
  std::string_view name;
  double blood_volume_per_kg;
};

inline constexpr std::array<PATIENT_TYPE, 5> patient_types{{
    {1.0, 28.0, "Adult Man", 75.0},
    {2.0, 29.0, "Adult Woman", 65.0},
    {3.0, 27.0, "Infant", 80.0},
    {4.0, 25.0, "Premature Neonate", 95.0},
    {5.0, 26.0, "Full Term Neonate", 85.0},
}};

// The code the record stores for the patient type of that name; a name of no
// type is a compile-time error where the code is a constant.
constexpr double patient_type_code(std::string_view name) {
  for (const PATIENT_TYPE& type : patient_types) {
    if (type.name == name) return type.code;
  }
  throw std::invalid_argument("no patient type of that name");
}

inline constexpr std::string_view blood_loss_method =
    "allowable blood loss, simple form: estimated blood volume × (initial "
    "− lowest haematocrit) ÷ initial haematocrit (see Gross, Anesthesiology "
    "1983)";

// Nothing differs between the modes of the allowable blood loss.
struct BLOOD_LOSS_PARAMETERS {};

// Returns the allowable blood loss.
double allowable_blood_loss_formula(const BLOOD_LOSS_PARAMETERS& parameters,
                                    FORMULA_CONTEXT& context,
                                    CALCULATION_RECORD& record);

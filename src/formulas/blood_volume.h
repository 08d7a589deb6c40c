// SPDX-License-Identifier: GPL-3.0-or-later
// Estimated blood volume by Nadler's formula (one operation for the metric
// and the feet-and-inches modes, driven by the parameters in the mode's row)
// and the allowable blood loss from an average blood volume per kilogram.
#pragma once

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

void convert_from_metric(CALCULATION_RECORD& record);
void join_feet_and_inches(CALCULATION_RECORD& record);

// Returns the estimated blood volume.
double blood_volume_formula(const BLOOD_VOLUME_PARAMETERS& parameters,
                            FORMULA_CONTEXT& context,
                            CALCULATION_RECORD& record);

// Nothing differs between the modes of the allowable blood loss.
struct BLOOD_LOSS_PARAMETERS {};

// Returns the allowable blood loss.
double allowable_blood_loss_formula(const BLOOD_LOSS_PARAMETERS& parameters,
                                    FORMULA_CONTEXT& context,
                                    CALCULATION_RECORD& record);

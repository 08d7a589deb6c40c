// SPDX-License-Identifier: GPL-3.0-or-later
// The patient's sex as the formulas and the cautions take it, and the one
// decoding of the record's sex entry.
#pragma once

#include "model/calculation_record.h"

enum class SEX { male, female };

// The record holds 0 for male and 1 for female; the guided engine admits no
// other value.
constexpr SEX sex_of(const CALCULATION_RECORD& record) {
  return record.sex == 1.0 ? SEX::female : SEX::male;
}

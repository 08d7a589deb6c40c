// SPDX-License-Identifier: GPL-3.0-or-later
// The change between two tests of a person with CKD, judged against the
// KDIGO 2024 practice points 2.1.3 to 2.1.5: the percent change in eGFR
// against 20 % (30 % for a fall after starting a haemodynamically active
// therapy), and the ratio of two albumin-to-creatinine ratios against a
// doubling. No dates are asked, so there is no slope per year.
#pragma once

#include <string_view>

#include "formulas/kidney_risk.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"

// The report's last line: the method and its source in short (the product's
// reference page gives the full reference).
inline constexpr std::string_view change_method =
    "percent change in eGFR against 20 % (30 % for a fall after starting "
    "haemodynamically active therapy) and ACR ratio against doubling (KDIGO "
    "2024 practice points 2.1.3 to 2.1.5, Kidney Int 2024)";

// What differs between the two modes: the unit of the ACRs.
struct KIDNEY_CHANGE_PARAMETERS {
  LAB_UNITS units = LAB_UNITS::conventional;
};

// (current − previous) ÷ previous × 100, from the left.
double egfr_percent_change(double previous, double current);

// The reading of a percent change as the report shows it, after starting a
// RAS inhibitor, SGLT2 inhibitor or MRA or not.
std::string_view egfr_change_text(double shown_percent, bool therapy_started);

// The reading of an ACR ratio as the report shows it.
std::string_view acr_change_text(double shown_ratio);

double kidney_change_formula(const KIDNEY_CHANGE_PARAMETERS& parameters,
                             FORMULA_CONTEXT& context,
                             CALCULATION_RECORD& record);

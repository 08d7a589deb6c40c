// SPDX-License-Identifier: GPL-3.0-or-later
// The WHO growth references of children as LMS tables: height-for-age from
// birth to 19 years and weight-for-age from birth to 10 years, for boys and
// girls. The entry cautions use them to tell a child's height or weight that
// no child of the age has (a unit or age slip) from an unusual child; they do
// not grade growth, and nothing here is shown as a percentile.
#pragma once

#include <optional>

#include "model/sex.h"

enum class GROWTH_QUANTITY { height, weight };

// Cole's LMS parameters at one age: the Box-Cox power L, the median M (cm or
// kg) and the coefficient of variation S.
struct LMS {
  double l;
  double m;
  double s;
};

// The oldest age (months) of each reference: 19 years for height, 10 years
// for weight.
inline constexpr double oldest_height_months = 228.0;
inline constexpr double oldest_weight_months = 120.0;

// The LMS of a quantity at an age in months, interpolated linearly between
// the rows of the table; nothing outside the ages of the reference.
std::optional<LMS> growth_lms(GROWTH_QUANTITY quantity, SEX sex,
                              double age_months);

// z = ((x / M)^L − 1) / (L·S), or ln(x / M) / S where L is 0: the z-score
// without WHO's adjustment of weights beyond ±3 SD, which leaves the sign and
// the order of any z unchanged.
double lms_z_score(const LMS& lms, double value);
// The value at a z-score: M·(1 + L·S·z)^(1/L), or M·e^(S·z) where L is 0.
double lms_value(const LMS& lms, double z);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/growth_references.h"

#include <gtest/gtest.h>

namespace {

// Which reference curve to look up, and the age in months to look it up at.
struct AT {
  GROWTH_QUANTITY quantity;
  SEX sex;
  double age_months;
};

}  // namespace

TEST(growth_references, rows_hold_who_published_parameters) {
  struct CASE {
    AT at;
    LMS published;
    double tolerance;  // Of M; L and S to 0.0002.
    const char* source;
  };
  // The 2007 rows are WHO's to the digit; the 2006 rows are WHO's daily
  // values on the day nearest the month, within a few hundredths of WHO's
  // monthly tables.
  const CASE cases[] = {
      {{GROWTH_QUANTITY::height, SEX::male, 60.0},
       {1.0, 109.7265, 0.04156},
       0.0,
       "WHO 2007 height-for-age, boys, 60 months"},
      {{GROWTH_QUANTITY::height, SEX::female, 120.0},
       {1.0, 138.6363, 0.04614},
       0.0,
       "WHO 2007 height-for-age, girls, 120 months"},
      {{GROWTH_QUANTITY::weight, SEX::male, 120.0},
       {-0.6764, 31.1586, 0.16305},
       0.0,
       "WHO 2007 weight-for-age, boys, 120 months"},
      {{GROWTH_QUANTITY::weight, SEX::male, 12.0},
       {0.0644, 9.6479, 0.10925},
       0.01,
       "WHO 2006 weight-for-age, boys, 12 months"},
      {{GROWTH_QUANTITY::height, SEX::female, 12.0},
       {1.0, 74.0150, 0.03479},
       0.02,
       "WHO 2006 length-for-age, girls, 12 months"},
      {{GROWTH_QUANTITY::height, SEX::male, 0.0},
       {1.0, 49.8842, 0.03795},
       0.0,
       "WHO 2006 length-for-age, boys, birth"},
      {{GROWTH_QUANTITY::weight, SEX::female, 0.0},
       {0.3809, 3.2322, 0.14171},
       0.0,
       "WHO 2006 weight-for-age, girls, birth"},
  };
  // L and S must match to 0.0002 for every row, while M uses each row's own tolerance. The added
  // 1e-9 keeps the zero-tolerance rows, which must match to the digit, from failing on
  // floating-point rounding.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    const std::optional<LMS> lms =
        growth_lms(c.at.quantity, c.at.sex, c.at.age_months);
    // Stops this case here, so that lms is never dereferenced when the age lies outside the
    // reference.
    ASSERT_TRUE(lms.has_value());
    EXPECT_NEAR(lms->l, c.published.l, 0.0002);
    EXPECT_NEAR(lms->m, c.published.m, c.tolerance + 1e-9);
    EXPECT_NEAR(lms->s, c.published.s, 0.0002);
  }
}

TEST(growth_references, z_scores_give_who_chart_values) {
  struct CASE {
    AT at;
    double value;
    double z;
    const char* source;
  };
  // The −2 and +2 SD lines of WHO's charts, printed to 0.1 kg or cm, and
  // their medians: each is its z within the rounding of the chart.
  const CASE cases[] = {
      {{GROWTH_QUANTITY::weight, SEX::male, 12.0},
       7.7,
       -2.0,
       "WHO weight-for-age, boys, 12 months, −2 SD"},
      {{GROWTH_QUANTITY::weight, SEX::male, 12.0},
       12.0,
       2.0,
       "WHO weight-for-age, boys, 12 months, +2 SD"},
      {{GROWTH_QUANTITY::height, SEX::female, 12.0},
       68.9,
       -2.0,
       "WHO length-for-age, girls, 12 months, −2 SD"},
      {{GROWTH_QUANTITY::height, SEX::female, 12.0},
       79.2,
       2.0,
       "WHO length-for-age, girls, 12 months, +2 SD"},
      {{GROWTH_QUANTITY::height, SEX::male, 120.0},
       137.8,
       0.0,
       "WHO 2007 height-for-age, boys, 10 years, median"},
  };
  // Every age here lies inside its reference, so the lookup below is dereferenced without a check.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    const LMS lms = *growth_lms(c.at.quantity, c.at.sex, c.at.age_months);
    // Checks both directions: value to z and z back to value. The charts print to 0.1, so a value
    // may be off by up to 0.05; that is the bound on the value, and 0.06 allows the matching slack
    // in z.
    EXPECT_NEAR(lms_z_score(lms, c.value), c.z, 0.06);
    EXPECT_NEAR(lms_value(lms, c.z), c.value, 0.05);
  }
}

// Interpolation is linear in age: 61.5 is the midpoint of 60 and 63, so M and S come out as the
// plain means of those two rows.
TEST(growth_references, ages_between_rows_are_interpolated) {
  // Halfway between the 2007 rows of 60 and 63 months.
  const LMS lms = *growth_lms(GROWTH_QUANTITY::height, SEX::male, 61.5);
  // For example, M is (109.7265 + 111.3338) / 2 = 110.53015; S, a far smaller number, gets the
  // tighter bound.
  EXPECT_NEAR(lms.m, (109.7265 + 111.3338) / 2.0, 1e-9);
  EXPECT_NEAR(lms.s, (0.04156 + 0.0418) / 2.0, 1e-12);
}

// The ranges run from birth to 228 months for height and to 120 months for weight. Ages a tenth of
// a month outside either end give no parameters.
TEST(growth_references, nothing_beyond_the_ages_of_the_references) {
  const AT cases[] = {
      {GROWTH_QUANTITY::height, SEX::male, -0.1},
      {GROWTH_QUANTITY::height, SEX::female, 228.1},
      {GROWTH_QUANTITY::weight, SEX::male, 120.1},
  };
  for (const AT& at : cases) {
    SCOPED_TRACE(at.age_months);
    EXPECT_FALSE(growth_lms(at.quantity, at.sex, at.age_months).has_value());
  }
  // Both upper edges are inclusive: exactly 228 and 120 months still return parameters.
  EXPECT_TRUE(growth_lms(GROWTH_QUANTITY::height, SEX::female, 228.0));
  EXPECT_TRUE(growth_lms(GROWTH_QUANTITY::weight, SEX::female, 120.0));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_change.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_format.h"

namespace {

struct CHANGE_RUN {
  CALCULATION_RECORD record;
  double result;
};

CHANGE_RUN run(LAB_UNITS units, double previous, double current, double therapy,
               double previous_acr, double current_acr) {
  CHANGE_RUN run;
  run.record.previous_gfr = previous;
  run.record.current_gfr = current;
  run.record.therapy_started = therapy;
  run.record.previous_acr = previous_acr;
  run.record.current_acr = current_acr;
  FORMULA_CONTEXT context;
  run.result = kidney_change_formula(KIDNEY_CHANGE_PARAMETERS{units}, context,
                                     run.record);
  return run;
}

constexpr const char* t1 =
    "within 20 %: inside the expected variability (KDIGO 2024 PP 2.1.3)";
constexpr const char* t2 =
    "fall of more than 20 %: beyond the expected variability; warrants "
    "evaluation (KDIGO 2024 PP 2.1.3)";
constexpr const char* t3 =
    "rise of more than 20 %: beyond the expected variability; warrants "
    "evaluation (KDIGO 2024 PP 2.1.3)";
constexpr const char* t4 =
    "fall of up to 30 % after starting a RAS inhibitor, SGLT2 inhibitor or "
    "MRA: inside the expected variability (KDIGO 2024 PP 2.1.4)";
constexpr const char* t5 =
    "fall of more than 30 % after starting a RAS inhibitor, SGLT2 inhibitor "
    "or MRA: beyond the expected variability; warrants evaluation (KDIGO "
    "2024 PP 2.1.4)";
constexpr const char* doubled =
    "doubled or more: beyond laboratory variability; warrants evaluation "
    "(KDIGO 2024 PP 2.1.5)";
constexpr const char* less =
    "less than a doubling (KDIGO 2024 PP 2.1.5 names a doubling as beyond "
    "laboratory variability)";

std::string line(const std::string& label, const std::string& text) {
  return label + " : " + text + " \r\n";
}

}  // namespace

TEST(kidney_change, worked_examples) {
  struct CASE {
    LAB_UNITS units;
    double previous, current, therapy, previous_acr, current_acr;
    const char* difference;
    const char* percent;  // The result.
    const char* egfr_text;
    const char* gfr_categories;
    const char* ratio;  // nullptr: not assessed.
    const char* acr_text;
    const char* albuminuria;
  };
  const LAB_UNITS mg_g = LAB_UNITS::conventional;
  const LAB_UNITS mg_mmol = LAB_UNITS::si;
  const CASE cases[] = {
      // A fall of exactly 20 % is inside the variability.
      {mg_g, 50, 40, 1, 30, 45, "-10", "-20", t1, "from G3a to G3b", "1.5",
       less, "A2 at both tests"},
      {mg_g, 50, 39.9, 1, 30, 60, "-10.1", "-20.2", t2, "from G3a to G3b", "2",
       doubled, "A2 at both tests"},
      // 44 → 35.2 is −19.999999999999993 in double precision, shown −20.
      {mg_g, 44, 35.2, 1, 30, 59.9, "-8.8", "-20", t1, "G3b at both tests",
       "1.99667", less, "A2 at both tests"},
      {mg_g, 40, 48, 1, 300, 250, "8", "20", t1, "from G3b to G3a", "0.833333",
       less, "from A3 to A2"},
      {mg_g, 40, 48.1, 1, 300, 250, "8.1", "20.25", t3, "from G3b to G3a",
       "0.833333", less, "from A3 to A2"},
      {mg_g, 50, 36, 2, 0, 0, "-14", "-28", t4, "from G3a to G3b", nullptr,
       nullptr, nullptr},
      {mg_g, 50, 35, 2, 100, 150, "-15", "-30", t4, "from G3a to G3b", "1.5",
       less, "A2 at both tests"},
      {mg_g, 50, 34.9, 2, 100, 150, "-15.1", "-30.2", t5, "from G3a to G3b",
       "1.5", less, "A2 at both tests"},
      {mg_g, 58, 44, 2, 45, 20, "-14", "-24.1379", t4, "from G3a to G3b",
       "0.444444", less, "from A2 to A1"},
      {mg_mmol, 60, 50, 1, 3, 6, "-10", "-16.6667", t1, "from G2 to G3a", "2",
       doubled, "A2 at both tests"},
      {mg_mmol, 60, 50, 1, 2.9, 6, "-10", "-16.6667", t1, "from G2 to G3a",
       "2.06897", doubled, "from A1 to A2"},
      {mg_mmol, 30, 22, 2, 25, 12, "-8", "-26.6667", t4, "from G3b to G4",
       "0.48", less, "A2 at both tests"},
      {mg_mmol, 30, 31, 1, 3.4, 10.2, "1", "3.33333", t1, "G3b at both tests",
       "3", doubled, "A2 at both tests"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(format_number(c.previous) + " " + format_number(c.current));
    const CHANGE_RUN r = run(c.units, c.previous, c.current, c.therapy,
                             c.previous_acr, c.current_acr);
    EXPECT_EQ(r.record.result_text, c.percent);
    std::string expected =
        line("Difference in eGFR",
             std::string(c.difference) + " (mL/min/1.73m²)") +
        line("Change in eGFR", std::string(c.percent) + " (%)") +
        line("Threshold for a fall (KDIGO 2024)",
             c.therapy == 2 ? "30 (%)" : "20 (%)") +
        line("Threshold for a rise (KDIGO 2024)", "20 (%)") +
        line("eGFR change", c.egfr_text) +
        line("GFR category", c.gfr_categories);
    if (c.ratio == nullptr) {
      expected += line("ACR ratio (current / previous)",
                       "not assessed (ACR not measured at both tests)");
    } else {
      expected += line("ACR ratio (current / previous)", c.ratio) +
                  line("ACR change", c.acr_text) +
                  line("Albuminuria category", c.albuminuria);
    }
    EXPECT_EQ(r.record.report_text, expected + "\r\n");
  }
}

TEST(kidney_change, a_fall_on_therapy_is_judged_against_30_percent) {
  // A rise after starting therapy is judged as any rise.
  EXPECT_EQ(egfr_change_text(25, true), std::string_view(t3));
  EXPECT_EQ(egfr_change_text(-30, true), std::string_view(t4));
  EXPECT_EQ(egfr_change_text(-30.0001, true), std::string_view(t5));
  EXPECT_EQ(egfr_change_text(-25, false), std::string_view(t2));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The entry limits of the CKD risk, acute kidney injury, dosing and fluid
// calculations, typed: each refused entry shows its message and keeps its
// prompt; each caution stands at its edge and not a step inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "guided/mode_table.h"
#include "support/calculator.h"

namespace {

bool any_contains(const std::vector<std::string>& texts, const char* part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
    return text.find(part) != std::string::npos;
  });
}

}  // namespace

TEST(risk_and_dosing_limits, refused_entries_keep_their_prompt) {
  struct CASE {
    const char* keys;
    int step;  // The step code of the prompt asked again.
    const char* refusal;
  };
  const CASE cases[] = {
      {"kfre-4var-acr-mgg 60 = 1 = 30 = 0 =", 36,
       "Urine albumin-to-creatinine ratio 0 mg/g is not possible: the entry "
       "must be above 0 up to 30000 mg/g.\r\nThe KFRE takes the logarithm: "
       "enter a value above 0, for a result below the detection limit the "
       "limit itself."},
      {"kfre-4var-acr-mgmmol 60 = 1 = 30 = 3401 =", 37,
       "Urine albumin-to-creatinine ratio 3401 mg/mmol is not possible: the "
       "entry must be above 0 up to 3400 mg/mmol."},
      {"kfre-4var-acr-mgg 60 = 1 = 30 = 300 = 3 =", 38,
       "Select Region By Entering 1 or 2.\r\n(1:North America 2:Other)"},
      {"ckd-risk-kdigo-acr-mgg 0 =", 35,
       "eGFR 0 mL/min/1.73m² is not possible: the entry must be above 0 up to "
       "250 mL/min/1.73m²."},
      {"aki-kdigo-cr-mgdl 1 = 81 =", 40,
       "Current serum creatinine 81 mg/dL is not possible: the entry must be "
       "above 0 up to 80 mg/dL.\r\nWas it entered in µmol/L?"},
      {"fena-mgdl 79 =", 43,
       "Serum sodium 79 mmol/L is not possible: the entry must be 80 to 200 "
       "mmol/L."},
      {"fena-si 140 = 20 = 100 = 101 =", 45,
       "Urine creatinine 101 mmol/L is not possible: the entry must be above "
       "0 up to 100 mmol/L.\r\nWas it entered in mg/dL or µmol/L?"},
      {"carboplatin-calvert 0 =", 50,
       "Target AUC 0 mg/mL·min is not possible: the entry must be above 0 up "
       "to 30 mg/mL·min."},
      {"carboplatin-calvert 5 = 251 =", 51,
       "GFR 251 mL/min is not possible: the entry must be above 0 up to 250 "
       "mL/min."},
      {"calcium-corrected-mgdl 2.9 =", 52,
       "Serum calcium 2.9 mg/dL is not possible: the entry must be 3 to 20 "
       "mg/dL.\r\nWas it entered in mmol/L?"},
      {"calcium-corrected-mgdl 9 = 6.6 =", 53,
       "Serum albumin 6.6 g/dL is not possible: the entry must be 0.5 to 6.5 "
       "g/dL.\r\nWas it entered in g/L?"},
      {"calcium-corrected-mmol 5.1 =", 54,
       "Serum calcium 5.1 mmol/L is not possible: the entry must be 0.75 to 5 "
       "mmol/L.\r\nWas it entered in mg/dL?"},
      {"calcium-corrected-mmol 2.3 = 4.9 =", 55,
       "Serum albumin 4.9 g/L is not possible: the entry must be 5 to 65 "
       "g/L.\r\nWas it entered in g/dL?"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    EXPECT_EQ(calculator.window.step(), c.step);
    EXPECT_EQ(calculator.input(), "");
    ASSERT_EQ(calculator.services.messages.size(), 1u);
    EXPECT_EQ(calculator.services.messages[0], c.refusal);
  }
}

TEST(risk_and_dosing_limits, cautions_stand_at_their_edges) {
  struct CASE {
    const char* keys;
    const char* result;
    const char* caution;  // A part of the caution.
    bool stands;
  };
  const char* below_10 = "is below 10: outside the eGFR range of the KFRE";
  const char* from_60 = "is 60 or more: the KFRE was made for CKD G3 to G5";
  const char* auc = "is above the target AUC ranges of the product labels";
  const char* low_gfr = "is below 15 mL/min: the label has too few data";
  const char* cap = "is above 125 mL/min: the dose uses 125 mL/min";
  const CASE cases[] = {
      {"kfre-4var-acr-mgg 60 = 1 = 9.9 = 300 = 1 =", "92.8796", below_10, true},
      {"kfre-4var-acr-mgg 60 = 1 = 10 = 300 = 1 =", "92.6682", below_10, false},
      {"kfre-4var-acr-mgg 60 = 1 = 59.9 = 300 = 1 =", "1.00475", from_60,
       false},
      {"kfre-4var-acr-mgmmol 60 = 1 = 60 = 30 = 1 =", "0.940196", from_60,
       true},
      {"carboplatin-calvert 7 = 100 =", "875", auc, false},
      {"carboplatin-calvert 7.1 = 100 =", "887.5", auc, true},
      {"carboplatin-calvert 5 = 14.9 =", "199.5", low_gfr, true},
      {"carboplatin-calvert 5 = 15 =", "200", low_gfr, false},
      {"carboplatin-calvert 5 = 125 =", "750", cap, false},
      {"carboplatin-calvert 5 = 125.1 =", "750", cap, true},
      {"fluids-holliday-segar-kg 2.9 =", "11.6",
       "is a newborn's weight: neonatal fluid needs differ.", true},
      {"fluids-holliday-segar-kg 70 =", "110", "Holliday-Segar scheme", false},
      {"fluids-holliday-segar-kg 70.1 =", "110.1",
       "is above the weights the Holliday-Segar scheme was drawn for", true},
      {"aki-kdigo-cr-mgdl 1.5 = 1.2 =", "0",
       "a falling creatinine is not staged", true},
      {"ckd-risk-kdigo-acr-mgg 95 = 0 =", "1", "usual range", false},
      {"ckd-risk-kdigo-acr-mgg 151 = 10001 =", "3",
       "is far above the usual range (up to about 150).", true},
      // One rule with the dosing modes' urine creatinine: from 15 mg/dL.
      {"fena-mgdl 140 = 20 = 2 = 14.9 =", "1.91755",
       "Urine creatinine 14.9 mg/dL is far below the usual range (15 mg/dL "
       "and over): was it entered in mmol/L, or is it the serum value?",
       true},
      {"fena-mgdl 140 = 20 = 2 = 15 =", "1.90476", "Urine creatinine", false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    EXPECT_TRUE(calculator.services.messages.empty());
    EXPECT_EQ(calculator.input(), c.result);
    EXPECT_EQ(any_contains(calculator.window.report_cautions(), c.caution),
              c.stands)
        << testing::PrintToString(calculator.window.report_cautions());
  }
}

TEST(risk_and_dosing_limits, the_carboplatin_report_asks_for_the_checks) {
  CALCULATOR calculator;
  calculator.press("carboplatin-calvert 6 = 140 =");
  EXPECT_EQ(calculator.input(), "900");
  const std::string log = calculator.window.log_control().text();
  // The cap's caution stands under the title line, the double check right
  // after the result; both in view with the report. A no-break space holds
  // each number to its unit wherever a view wraps the line.
  const auto caution = log.find("CAUTION: The GFR entered (140\u00A0mL/min)");
  const auto dose = log.find("Carboplatin Dose : 900 (mg) ");
  const auto check = log.find("Chemotherapy dose: check it against the");
  ASSERT_NE(caution, std::string::npos);
  ASSERT_NE(dose, std::string::npos);
  ASSERT_NE(check, std::string::npos);
  EXPECT_LT(caution, dose);
  EXPECT_LT(dose, check);
  EXPECT_NE(log.find("second person"), std::string::npos);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts of values read from a laboratory report, for the CKD risk, the
// KFRE, an acute kidney injury, the fractional excretions, dosing and fluids
// and the change between two tests: an eGFR as reported, the
// albumin-to-creatinine ratio, sodium, urea, calcium and albumin, a GFR not
// indexed and a target AUC.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "guided/mode_table.h"
#include "guided/modes/choices_and_popups.h"
#include "guided/modes/limits.h"
#include "guided/modes/prompts.h"

namespace modes {

// An eGFR entered as it was reported, per 1.73 m².
inline constexpr PROMPT egfr_entered{
    .text = "eGFR (mL/min/1.73m²)",
    .step_code = 35,
    .slot = &R::gfr,
    .quantity = "eGFR",
    .unit = "mL/min/1.73m²",
    .hard = HARD_LIMIT{{0.0, false, 250.0, true}},
    .plausible =
        PLAUSIBLE_RANGE{{0.0, false, 150.0, true},
                        {},
                        "is far above the usual range (up to about 150)."}};
// The KFRE (kfre_method) was developed in CKD G3 to G5, eGFR 10 to 59.
inline constexpr PROMPT egfr_kfre = with_plausible(
    egfr_entered,
    PLAUSIBLE_RANGE{{10.0, true, 60.0, false},
                    "is below 10: outside the eGFR range of the KFRE "
                    "development cohort (10 to 59); near kidney failure the "
                    "question is the timing of kidney replacement therapy.",
                    "is 60 or more: the KFRE was made for CKD G3 to G5 (eGFR "
                    "below 60)."});
// The urine albumin-to-creatinine ratio in either unit; where the KFRE takes
// its logarithm, 0 is refused (acr_logarithm).
constexpr PROMPT acr_prompt(std::string_view text, int step_code,
                            RECORD_SLOT slot, std::string_view unit,
                            double most, bool above_0,
                            PLAUSIBLE_RANGE plausible) {
  return {.text = text,
          .step_code = step_code,
          .slot = slot,
          .quantity = "Urine albumin-to-creatinine ratio",
          .unit = unit,
          .hard = HARD_LIMIT{{0.0, !above_0, most, true},
                             above_0 ? acr_logarithm : std::string_view{}},
          .plausible = plausible};
}
inline constexpr std::string_view acr_mg_g_text =
    "Urine Albumin-to-Creatinine Ratio (mg/g)";
inline constexpr std::string_view acr_mg_mmol_text =
    "Urine Albumin-to-Creatinine Ratio (mg/mmol)";
inline constexpr PROMPT acr_mg_g_kdigo = acr_prompt(
    acr_mg_g_text, 36, &R::acr_mg_g, "mg/g", 30000.0, false, usual_acr_mg_g);
inline constexpr PROMPT acr_mg_mmol_kdigo =
    acr_prompt(acr_mg_mmol_text, 37, &R::acr_mg_mmol, "mg/mmol", 3400.0, false,
               usual_acr_mg_mmol);
inline constexpr PROMPT acr_mg_g_kfre = acr_prompt(
    acr_mg_g_text, 36, &R::acr_mg_g, "mg/g", 30000.0, true, usual_acr_mg_g);
inline constexpr PROMPT acr_mg_mmol_kfre =
    acr_prompt(acr_mg_mmol_text, 37, &R::acr_mg_mmol, "mg/mmol", 3400.0, true,
               usual_acr_mg_mmol);
// The two creatinines of an AKI, each with the rule of a serum creatinine
// in its unit; no age is asked.
constexpr PROMPT creatinine_prompt(std::string_view text, int step_code,
                                   RECORD_SLOT slot, std::string_view quantity,
                                   bool umol_l) {
  PROMPT prompt = without_age_limit(umol_l ? serum_umol_l : serum_mg_dl);
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
// The sodium and the urine creatinine of the fractional excretions.
inline constexpr PROMPT serum_sodium{
    .text = "Serum Sodium (mmol/L)",
    .step_code = 43,
    .slot = &R::serum_sodium,
    .quantity = "Serum sodium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{80.0, true, 200.0, true}},
    .plausible =
        PLAUSIBLE_RANGE{{110.0, true, 170.0, true}, far_below, far_above}};
inline constexpr PROMPT urine_sodium{
    .text = "Urine Sodium (mmol/L)",
    .step_code = 44,
    .slot = &R::urine_sodium,
    .quantity = "Urine sodium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{0.0, true, 400.0, true}}};
inline constexpr PROMPT urine_creatinine_mmol_l{
    .text = "Urine Creatinine (mmol/L)",
    .step_code = 45,
    .slot = &R::urine_creatinine_mmol_l,
    .quantity = "Urine creatinine",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{0.0, false, 100.0, true},
                       {},
                       "was it entered in mg/dL or µmol/L?"},
    .plausible = PLAUSIBLE_RANGE{
        {0.5, true, 40.0, true},
        far_below,
        "is far above the usual range: was it entered in mg/dL?"}};
// A urea or urea nitrogen in its unit, with a usual most where one is known.
constexpr PROMPT urea_prompt(std::string_view text, int step_code,
                             RECORD_SLOT slot, std::string_view quantity,
                             std::string_view unit, double most,
                             std::optional<double> usual_most) {
  PROMPT prompt{.text = text,
                .step_code = step_code,
                .slot = slot,
                .quantity = quantity,
                .unit = unit,
                .hard = HARD_LIMIT{{0.0, false, most, true}}};
  if (usual_most) {
    prompt.plausible =
        PLAUSIBLE_RANGE{{0.0, false, *usual_most, true}, {}, far_above};
  }
  return prompt;
}
// A target AUC above the label ranges, a GFR too low for the label.
inline constexpr PROMPT target_auc{
    .text = "Target AUC (mg/mL·min)",
    .step_code = 50,
    .slot = &R::target_auc,
    .quantity = "Target AUC",
    .unit = "mg/mL·min",
    .hard = HARD_LIMIT{{0.0, false, 30.0, true}},
    .plausible = PLAUSIBLE_RANGE{
        {0.0, false, 7.0, true},
        {},
        "is above the target AUC ranges of the product labels (4 to 7 "
        "mg/mL·min): check the protocol."}};
inline constexpr PROMPT gfr_not_indexed_entered{
    .text = "GFR, not indexed (mL/min)",
    .step_code = 51,
    .slot = &R::gfr_not_indexed,
    .quantity = "GFR",
    .unit = "mL/min",
    .hard = HARD_LIMIT{{0.0, false, 250.0, true}},
    .plausible = PLAUSIBLE_RANGE{
        {15.0, true, no_end, false},
        "is below 15 mL/min: the label has too few data in severe kidney "
        "impairment to recommend a dose; follow a specialist protocol.",
        {}}};
// The calcium and albumin limits keep every corrected calcium above 0.
inline constexpr PROMPT serum_calcium_mg_dl{
    .text = "Serum Calcium (mg/dL)",
    .step_code = 52,
    .slot = &R::serum_calcium,
    .quantity = "Serum calcium",
    .unit = "mg/dL",
    .hard = HARD_LIMIT{{3.0, true, 20.0, true}, "was it entered in mmol/L?"},
    .plausible = PLAUSIBLE_RANGE{
        {5.0, true, 15.0, true},
        "is far below the usual range: was it entered in mmol/L?",
        far_above}};
inline constexpr PROMPT serum_albumin_g_dl{
    .text = "Serum Albumin (g/dL)",
    .step_code = 53,
    .slot = &R::serum_albumin,
    .quantity = "Serum albumin",
    .unit = "g/dL",
    .hard = HARD_LIMIT{{0.5, true, 6.5, true}, {}, "was it entered in g/L?"},
    .plausible = PLAUSIBLE_RANGE{{1.0, true, 6.0, true}, far_below, far_above}};
inline constexpr PROMPT serum_calcium_mmol_l{
    .text = "Serum Calcium (mmol/L)",
    .step_code = 54,
    .slot = &R::serum_calcium,
    .quantity = "Serum calcium",
    .unit = "mmol/L",
    .hard = HARD_LIMIT{{0.75, true, 5.0, true}, {}, "was it entered in mg/dL?"},
    .plausible = PLAUSIBLE_RANGE{
        {1.25, true, 3.75, true},
        far_below,
        "is far above the usual range: was it entered in mg/dL?"}};
inline constexpr PROMPT serum_albumin_g_l{
    .text = "Serum Albumin (g/L)",
    .step_code = 55,
    .slot = &R::serum_albumin,
    .quantity = "Serum albumin",
    .unit = "g/L",
    .hard = HARD_LIMIT{{5.0, true, 65.0, true}, "was it entered in g/dL?"},
    .plausible =
        PLAUSIBLE_RANGE{{10.0, true, 60.0, true}, far_below, far_above}};
// The two eGFRs of a change, each with the rule of an eGFR entered.
constexpr PROMPT egfr_of_test(std::string_view text, int step_code,
                              RECORD_SLOT slot, std::string_view quantity) {
  PROMPT prompt = egfr_entered;
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
// The two ACRs of a change: the rule of the ACR in its unit, 0 for not
// measured.
constexpr PROMPT acr_of_test(const PROMPT& acr, std::string_view text,
                             int step_code, RECORD_SLOT slot,
                             std::string_view quantity) {
  PROMPT prompt = acr;
  prompt.text = text;
  prompt.step_code = step_code;
  prompt.slot = slot;
  prompt.quantity = quantity;
  return prompt;
}
// The five prompts of a change between two tests, with the ACRs in mg/mmol
// or in mg/g.
constexpr std::array<PROMPT, 5> change_prompts(bool mg_mmol) {
  const PROMPT& acr = mg_mmol ? acr_mg_mmol_kdigo : acr_mg_g_kdigo;
  return {{
      egfr_of_test("Previous eGFR (mL/min/1.73m²)", 58, &R::previous_gfr,
                   "Previous eGFR"),
      egfr_of_test("Current eGFR (mL/min/1.73m²)", 59, &R::current_gfr,
                   "Current eGFR"),
      select_therapy,
      acr_of_test(acr,
                  mg_mmol ? "Previous Urine Albumin-to-Creatinine Ratio "
                            "(mg/mmol, 0 = not measured)"
                          : "Previous Urine Albumin-to-Creatinine Ratio (mg/g, "
                            "0 = not measured)",
                  mg_mmol ? 63 : 61, &R::previous_acr,
                  "Previous urine albumin-to-creatinine ratio"),
      acr_of_test(acr,
                  mg_mmol ? "Current Urine Albumin-to-Creatinine Ratio "
                            "(mg/mmol, 0 = not measured)"
                          : "Current Urine Albumin-to-Creatinine Ratio (mg/g, "
                            "0 = not measured)",
                  mg_mmol ? 64 : 62, &R::current_acr,
                  "Current urine albumin-to-creatinine ratio"),
  }};
}

}  // namespace modes

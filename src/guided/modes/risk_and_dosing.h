// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the next steps (CKD risk, kidney failure risk, AKI stage,
// fractional excretions) and dosing and fluids, in menu order.
#pragma once

#include "guided/modes/cautions.h"
#include "guided/modes/choices_and_popups.h"
#include "guided/modes/kidney_prompts.h"
#include "guided/modes/laboratory_prompts.h"
#include "guided/modes/prompts.h"

namespace modes {

// The two creatinines of an AKI stage, in each unit.
inline constexpr PROMPT baseline_creatinine_mg_dl = creatinine_prompt(
    "Baseline Serum Creatinine (mg/dL)", 39, &R::baseline_creatinine,
    "Baseline serum creatinine", false);
inline constexpr PROMPT current_creatinine_mg_dl = creatinine_prompt(
    "Current Serum Creatinine (mg/dL)", 40, &R::current_creatinine,
    "Current serum creatinine", false);
inline constexpr PROMPT baseline_creatinine_umol_l = creatinine_prompt(
    "Baseline Serum Creatinine (µmol/L)", 41, &R::baseline_creatinine,
    "Baseline serum creatinine", true);
inline constexpr PROMPT current_creatinine_umol_l =
    creatinine_prompt("Current Serum Creatinine (µmol/L)", 42,
                      &R::current_creatinine, "Current serum creatinine", true);

// The serum and urine urea of the fractional excretion of urea, as urea
// nitrogen (mg/dL) or urea (mmol/L).
inline constexpr PROMPT serum_urea_nitrogen =
    urea_prompt("Serum Urea Nitrogen (mg/dL)", 46, &R::serum_urea,
                "Serum urea nitrogen", "mg/dL", 300.0, 200.0);
inline constexpr PROMPT urine_urea_nitrogen =
    urea_prompt("Urine Urea Nitrogen (mg/dL)", 47, &R::urine_urea,
                "Urine urea nitrogen", "mg/dL", 5000.0, std::nullopt);
inline constexpr PROMPT serum_urea_mmol_l =
    urea_prompt("Serum Urea (mmol/L)", 48, &R::serum_urea, "Serum urea",
                "mmol/L", 107.0, 70.0);
inline constexpr PROMPT urine_urea_mmol_l =
    urea_prompt("Urine Urea (mmol/L)", 49, &R::urine_urea, "Urine urea",
                "mmol/L", 1800.0, std::nullopt);

constexpr auto risk_and_dosing_rows() {
  return std::to_array<MODE_ROW>({
      {.mode = 66,
       .menu_130_command = 32960,
       .menu_131_command = 32985,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "KDIGO 2024 CKD Risk, GFR and Albuminuria (ACR mg/g)",
       .title = "KDIGO 2024 CKD Risk: GFR and Albuminuria Categories (ACR "
                "mg/g) ",
       .prompts = list_of<egfr_entered, acr_mg_g_kdigo>,
       .marked_lines = lines<1, 2, 3>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kdigo_ckd_risk},
       .slug = "ckd-risk-kdigo-acr-mgg",
       .method = ckd_risk_method},
      {.mode = 67,
       .menu_130_command = 32961,
       .menu_131_command = 32986,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "KDIGO 2024 CKD Risk, GFR and Albuminuria (ACR mg/mmol)",
       .title = "KDIGO 2024 CKD Risk: GFR and Albuminuria Categories (ACR "
                "mg/mmol) ",
       .prompts = list_of<egfr_entered, acr_mg_mmol_kdigo>,
       .marked_lines = lines<1, 2, 3>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kdigo_ckd_risk,
                                  LAB_UNITS::si},
       .slug = "ckd-risk-kdigo-acr-mgmmol",
       .method = ckd_risk_method},
      {.mode = 68,
       .menu_130_command = 32962,
       .menu_131_command = 32987,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "Kidney Failure Risk Equation, 4 Variables (ACR mg/g)",
       .prompts = list_of<age_years_kfre, select_sex, egfr_kfre, acr_mg_g_kfre,
                          select_region>,
       .marked_lines = lines<1, 2>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kidney_failure_risk},
       .slug = "kfre-4var-acr-mgg",
       .method = kfre_method},
      {.mode = 69,
       .menu_130_command = 32963,
       .menu_131_command = 32988,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "Kidney Failure Risk Equation, 4 Variables (ACR mg/mmol)",
       .prompts = list_of<age_years_kfre, select_sex, egfr_kfre,
                          acr_mg_mmol_kfre, select_region>,
       .marked_lines = lines<2, 3>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::kidney_failure_risk,
                                  LAB_UNITS::si},
       .slug = "kfre-4var-acr-mgmmol",
       .method = kfre_method},
      {.mode = 70,
       .menu_130_command = 32964,
       .menu_131_command = 32989,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "KDIGO AKI Stage by Serum Creatinine (mg/dL)",
       .prompts = list_of<baseline_creatinine_mg_dl, current_creatinine_mg_dl>,
       .marked_lines = lines<3>,
       .parameters = KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::aki_stage},
       .slug = "aki-kdigo-cr-mgdl",
       .method = aki_method},
      {.mode = 71,
       .menu_130_command = 32965,
       .menu_131_command = 32990,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "KDIGO AKI Stage by Serum Creatinine (µmol/L)",
       .prompts =
           list_of<baseline_creatinine_umol_l, current_creatinine_umol_l>,
       .marked_lines = lines<3>,
       .parameters = KIDNEY_RISK_PARAMETERS{KIDNEY_RISK_CALCULATION::aki_stage,
                                            LAB_UNITS::si},
       .slug = "aki-kdigo-cr-umol",
       .method = aki_method},
      {.mode = 72,
       .menu_130_command = 32966,
       .menu_131_command = 32991,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "Fractional Excretion of Sodium, FENa (Creatinine mg/dL)",
       .prompts = list_of<serum_sodium, urine_sodium, serum_mg_dl_without_age,
                          urine_creatinine_mg_dl>,
       .marked_lines = lines<1>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_sodium},
       .urine_above_serum = list_of<creatinine_urine_above_serum>,
       .slug = "fena-mgdl",
       .method = fena_method},
      {.mode = 73,
       .menu_130_command = 32967,
       .menu_131_command = 32992,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "Fractional Excretion of Sodium, FENa (µmol/L , mmol/L)",
       .title = "Fractional Excretion of Sodium, FENa (Serum Creatinine "
                "µmol/L , Urine Creatinine mmol/L) ",
       .prompts = list_of<serum_sodium, urine_sodium, serum_umol_l_without_age,
                          urine_creatinine_mmol_l>,
       .marked_lines = lines<1>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_sodium,
               LAB_UNITS::si},
       .urine_above_serum = list_of<creatinine_si_urine_above_serum>,
       .slug = "fena-si",
       .method = fena_method},
      {.mode = 74,
       .menu_130_command = 32968,
       .menu_131_command = 32993,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "Fractional Excretion of Urea, FEUrea (mg/dL)",
       .title = "Fractional Excretion of Urea, FEUrea (Urea Nitrogen and "
                "Creatinine mg/dL) ",
       .prompts = list_of<serum_urea_nitrogen, urine_urea_nitrogen,
                          serum_mg_dl_without_age, urine_creatinine_mg_dl>,
       .marked_lines = lines<1>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_urea},
       .urine_above_serum =
           list_of<urea_urine_above_serum, creatinine_urine_above_serum>,
       .slug = "feurea-mgdl",
       .method = feurea_method},
      {.mode = 75,
       .menu_130_command = 32969,
       .menu_131_command = 32994,
       .popups = list_of<ckd_risk_popup>,
       .item_text = "Fractional Excretion of Urea, FEUrea (mmol/L , µmol/L)",
       .title = "Fractional Excretion of Urea, FEUrea (Urea mmol/L , Serum "
                "Creatinine µmol/L , Urine Creatinine mmol/L) ",
       .prompts = list_of<serum_urea_mmol_l, urine_urea_mmol_l,
                          serum_umol_l_without_age, urine_creatinine_mmol_l>,
       .marked_lines = lines<1>,
       .parameters =
           KIDNEY_RISK_PARAMETERS{
               KIDNEY_RISK_CALCULATION::fractional_excretion_urea,
               LAB_UNITS::si},
       .urine_above_serum =
           list_of<urea_urine_above_serum, creatinine_si_urine_above_serum>,
       .slug = "feurea-si",
       .method = feurea_method},

      {.mode = 76,
       .menu_130_command = 32970,
       .menu_131_command = 32995,
       .popups = list_of<dosing_fluids_popup>,
       .item_text = "Carboplatin Dose, Calvert Formula (GFR mL/min)",
       .title = "Carboplatin Dose, Calvert Formula (GFR : mL/min , not "
                "indexed) ",
       .prompts = list_of<target_auc, gfr_not_indexed_entered>,
       .marked_lines = lines<2>,
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::carboplatin_calvert},
       .slug = "carboplatin-calvert",
       .method = carboplatin_method},
      {.mode = 77,
       .menu_130_command = 32971,
       .menu_131_command = 32996,
       .popups = list_of<dosing_fluids_popup>,
       .item_text = "Lean Body Weight, Janmahasatian (cm , kg)",
       .title = "Lean Body Weight, Janmahasatian (Height : centimeters , "
                "Weight : kilograms) ",
       .prompts = list_of<select_sex, height_cm, weight_kg>,
       .marked_lines = lines<2>,
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::lean_body_weight},
       .body_size = BODY_SIZE::centimetres_kilograms,
       .slug = "lbw-janmahasatian-cm-kg",
       .method = lean_body_weight_method},
      {.mode = 78,
       .menu_130_command = 32972,
       .menu_131_command = 32997,
       .popups = list_of<dosing_fluids_popup>,
       .item_text = "Maintenance Fluids, Holliday-Segar (kg)",
       .title = "Maintenance Fluids, Holliday-Segar (Weight : kilograms) ",
       .prompts = list_of<weight_kg_holliday_segar>,
       .marked_lines = lines<1, 2>,
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::holliday_segar},
       .slug = "fluids-holliday-segar-kg",
       .method = holliday_segar_method},
      {.mode = 79,
       .menu_130_command = 32973,
       .menu_131_command = 32998,
       .popups = list_of<dosing_fluids_popup>,
       .item_text = "Corrected Calcium, Payne (mg/dL , g/dL)",
       .title = "Corrected Calcium, Payne (Calcium mg/dL , Albumin g/dL) ",
       .prompts = list_of<serum_calcium_mg_dl, serum_albumin_g_dl>,
       .marked_lines = lines<1>,
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::corrected_calcium},
       .slug = "calcium-corrected-mgdl",
       .method = calcium_mg_dl_method},
      {.mode = 80,
       .menu_130_command = 32974,
       .menu_131_command = 32999,
       .popups = list_of<dosing_fluids_popup>,
       .item_text = "Corrected Calcium, Payne (mmol/L , g/L)",
       .title = "Corrected Calcium, Payne (Calcium mmol/L , Albumin g/L) ",
       .prompts = list_of<serum_calcium_mmol_l, serum_albumin_g_l>,
       .marked_lines = lines<1>,
       .parameters =
           DOSING_AND_FLUIDS_PARAMETERS{
               DOSING_AND_FLUIDS_CALCULATION::corrected_calcium,
               CALCIUM_UNITS::mmol_l},
       .slug = "calcium-corrected-mmol",
       .method = calcium_mmol_l_method},
  });
}

}  // namespace modes

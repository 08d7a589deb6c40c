// SPDX-License-Identifier: GPL-3.0-or-later
// The one store of every guided calculation: the inputs as entered, the
// intermediate values and the results, followed by the two texts that the
// step routines show. It has no behaviour and is never cleared; a slot keeps
// its value until a later calculation writes it again.
#pragma once

#include <string>

struct CALCULATION_RECORD {
  double age = 0.0;  // Years; months in the Kaup index modes.
  double sex = 0.0;  // 0.0 male, 1.0 female.
  double gfr = 0.0;
  double length_cm = 0.0;
  double length_in = 0.0;
  double mass_kg = 0.0;
  double mass_lb = 0.0;
  double height_cm = 0.0;
  double weight_kg = 0.0;
  double height_ft = 0.0;
  double height_in = 0.0;  // Inches part, or the whole height in inches.
  double weight_lb = 0.0;
  double weight_entered = 0.0;  // As typed; its unit is in weight_unit.
  double bmi = 0.0;
  double bmi_prime = 0.0;
  double kaup_index = 0.0;
  double bsa_mosteller = 0.0;
  double bsa_dubois = 0.0;
  double bsa_haycock = 0.0;
  double bsa_gehan_george = 0.0;
  double bsa_boyd = 0.0;
  double bsa_average = 0.0;
  double molecular_weight = 0.0;
  double value_mg_dl = 0.0;
  double value_umol_l = 0.0;
  double value_mmol_l = 0.0;
  double very_severely_underweight_upper = 0.0;
  double severely_underweight_upper = 0.0;
  double underweight_upper = 0.0;
  double overweight_upper = 0.0;
  double moderately_obese_upper = 0.0;
  double severely_obese_upper = 0.0;
  double very_severely_obese_lower = 0.0;
  double low_weight_upper = 0.0;
  double slightly_low_weight_upper = 0.0;
  double normal_weight_upper = 0.0;
  double slightly_overweight_upper = 0.0;
  double obese_level_1_upper = 0.0;
  double obese_level_2_upper = 0.0;
  double obese_level_3_upper = 0.0;
  double obese_level_4_lower = 0.0;
  double creatinine_clearance = 0.0;
  double serum_creatinine_mg_dl = 0.0;
  double serum_creatinine_umol_l = 0.0;
  double urine_creatinine_mg_dl = 0.0;
  double urine_output_per_minute = 0.0;
  double urine_output_per_hour = 0.0;
  double urine_output_per_day = 0.0;
  double free_drug_excretion_percent = 0.0;
  double normal_dose = 0.0;
  double normal_interval = 0.0;
  double adjusted_dose = 0.0;
  double adjusted_interval = 0.0;
  double weight_unit = 0.0;   // 1.0 pounds, 0.0 kilograms.
  double patient_type = 0.0;  // A code in 25..29, not the number typed.
  double blood_volume_per_kg = 0.0;
  double estimated_blood_volume = 0.0;
  double initial_hct = 0.0;
  double lowest_hct = 0.0;
  double allowable_blood_loss = 0.0;
  double serum_cystatin_c_mg_l = 0.0;
  double ideal_body_weight = 0.0;     // Devine, kg.
  double adjusted_body_weight = 0.0;  // Kg.
  double creatinine_clearance_ideal = 0.0;
  double creatinine_clearance_adjusted = 0.0;
  double gfr_not_indexed = 0.0;       // mL/min for the patient's own body.
  double reference_creatinine = 0.0;  // mg/dL for a Japanese child's height.
  double age_factor = 0.0;            // R of the Japanese infant equation.
  double gfr_creatinine = 0.0;        // The two eGFRs of an average.
  double gfr_cystatin_c = 0.0;
  double acr_mg_g = 0.0;  // Urine albumin-to-creatinine ratio.
  double acr_mg_mmol = 0.0;
  double region = 0.0;          // 1.0 North America, 0.0 elsewhere.
  double ckd_risk_level = 0.0;  // 1 low to 4 very high (KDIGO heat map).
  double kidney_failure_risk_2_year = 0.0;  // %.
  double kidney_failure_risk_5_year = 0.0;  // %.
  double baseline_creatinine = 0.0;  // In the unit of the mode's prompts.
  double current_creatinine = 0.0;
  double creatinine_ratio = 0.0;  // Current ÷ baseline.
  double creatinine_rise = 0.0;   // Current − baseline.
  double aki_stage = 0.0;         // 0 (none) to 3.
  double serum_sodium = 0.0;      // mmol/L.
  double urine_sodium = 0.0;      // mmol/L.
  double urine_creatinine_mmol_l = 0.0;
  double serum_urea = 0.0;            // Urea nitrogen mg/dL or urea mmol/L.
  double urine_urea = 0.0;            // In the unit of the serum urea.
  double fractional_excretion = 0.0;  // %, of sodium or of urea.
  double target_auc = 0.0;            // mg/mL·min.
  double gfr_used = 0.0;              // mL/min, capped.
  double carboplatin_dose = 0.0;      // mg.
  double carboplatin_maximum_dose = 0.0;
  double lean_body_weight = 0.0;           // Kg.
  double fluid_per_hour = 0.0;             // mL/h, 4-2-1 rule.
  double fluid_per_day = 0.0;              // mL/day, 100/50/20 rule.
  double serum_calcium = 0.0;              // mg/dL or mmol/L.
  double serum_albumin = 0.0;              // g/dL or g/L.
  double corrected_calcium = 0.0;          // Payne.
  double corrected_calcium_variant = 0.0;  // 0.8 or 0.02 factor.
  double previous_gfr = 0.0;               // mL/min/1.73 m², the earlier test.
  double current_gfr = 0.0;                // mL/min/1.73 m², the later test.
  double therapy_started = 0.0;            // 1.0 no, 2.0 yes (RAS, SGLT2, MRA).
  double previous_acr = 0.0;  // In the unit of the mode; 0 not measured.
  double current_acr = 0.0;   // In the unit of the mode; 0 not measured.
  double guideline = 0.0;     // 1.0 KDIGO 2024, 2.0 NICE/UK, 3.0 JSN Japan.
  double gfr_change_percent = 0.0;  // (current − previous) ÷ previous × 100.
  double acr_ratio = 0.0;           // Current ÷ previous.
  std::string result_text;  // The bare result number, for the input line.
  std::string report_text;  // The multi-line report, for the output log.
};

// A slot of the record, as the mode table names the slot of each prompt.
using RECORD_SLOT = double CALCULATION_RECORD::*;

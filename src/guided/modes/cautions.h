// SPDX-License-Identifier: GPL-3.0-or-later
// What the second net of cautions weighs beyond a single entry, as rows name
// it: results above what kidneys can give (the patients in whom such a value
// is real, then the slips of the mode's entries), the urine values that must
// exceed their serum values, the usual weights of the blood-loss patient
// types, and the note for obese patients. The checks are in
// guided/patient_cautions.cpp.
#pragma once

#include <array>
#include <string_view>

#include "formulas/blood_volume.h"
#include "formulas/glomerular_filtration_rate.h"
#include "guided/mode_table.h"
#include "guided/modes/choices_and_popups.h"
#include "guided/modes/limits.h"
#include "guided/patient_cautions.h"

namespace modes {

// Results above 200 mL/min: each names the patients in whom such a value is
// real, augmented renal clearance being defined from 130 mL/min/1.73 m² (Udy
// et al. 2010), then the entries of its mode that could cause it.
inline constexpr std::string_view estimated_causes =
    "young patients, low muscle mass and augmented renal clearance (critical "
    "illness, burns, pregnancy)";
inline constexpr std::string_view weight_causes =
    "young patients, low muscle mass, augmented renal clearance (critical "
    "illness, burns, pregnancy) and obesity with the actual weight";
inline constexpr std::string_view measured_causes =
    "augmented renal clearance (critical illness, burns, pregnancy) and young "
    "patients";
inline constexpr std::string_view cystatin_c_causes =
    "young patients and augmented renal clearance (critical illness, burns, "
    "pregnancy)";
inline constexpr std::string_view umol_l_slip =
    "was the serum creatinine entered in mg/dL?";
inline constexpr std::string_view mg_dl_slip =
    "is the decimal point of the serum creatinine in its place?";
constexpr RESULT_LIMIT gfr_limit(std::string_view name,
                                 CREATININE_UNIT creatinine) {
  return {&R::gfr, name, "mL/min/1.73m²", estimated_causes,
          creatinine.slot == creatinine_umol_l.slot ? umol_l_slip : mg_dl_slip};
}
inline constexpr RESULT_LIMIT gfr_mg_dl_limit =
    gfr_limit("GFR", creatinine_mg_dl);
inline constexpr RESULT_LIMIT gfr_umol_l_limit =
    gfr_limit("GFR", creatinine_umol_l);
inline constexpr RESULT_LIMIT egfr_mg_dl_limit =
    gfr_limit("eGFR", creatinine_mg_dl);
inline constexpr RESULT_LIMIT egfr_umol_l_limit =
    gfr_limit("eGFR", creatinine_umol_l);
inline constexpr RESULT_LIMIT gfr_not_indexed_mg_dl_limit{
    &R::gfr_not_indexed, "eGFR, not indexed", "mL/min", estimated_causes,
    mg_dl_slip};
constexpr RESULT_LIMIT clearance_limit(std::string_view causes,
                                       std::string_view slip) {
  return {&R::creatinine_clearance, "Creatinine clearance", "mL/min", causes,
          slip};
}
inline constexpr std::string_view cockcroft_gault_mg_dl_slip =
    "is the decimal point of the serum creatinine in its place, and was the "
    "weight entered in kilograms?";
inline constexpr std::string_view cockcroft_gault_umol_l_slip =
    "was the serum creatinine entered in mg/dL, or the weight in pounds?";
inline constexpr RESULT_LIMIT cockcroft_gault_mg_dl_limit =
    clearance_limit(weight_causes, cockcroft_gault_mg_dl_slip);
inline constexpr RESULT_LIMIT cockcroft_gault_umol_l_limit =
    clearance_limit(weight_causes, cockcroft_gault_umol_l_slip);
inline constexpr std::string_view cystatin_c_slip =
    "is the decimal point of the cystatin C in its place?";
inline constexpr RESULT_LIMIT cystatin_c_limit{
    &R::gfr, "eGFR", "mL/min/1.73m²", cystatin_c_causes, cystatin_c_slip};
// Urine concentrates creatinine and urea far above their serum values: the
// urine creatinine is tens of times the serum one, and the urine urea above
// the serum urea even in acute tubular necrosis.
inline constexpr URINE_ABOVE_SERUM creatinine_urine_above_serum{
    &R::urine_creatinine_mg_dl, &R::serum_creatinine_mg_dl, 1.0};
inline constexpr URINE_ABOVE_SERUM creatinine_si_urine_above_serum{
    &R::urine_creatinine_mmol_l, &R::serum_creatinine_umol_l, 1000.0};
inline constexpr URINE_ABOVE_SERUM urea_urine_above_serum{&R::urine_urea,
                                                          &R::serum_urea, 1.0};
// Drug dosing per day names only the creatinines: no larger time base could
// have been meant for its urine volume.
inline constexpr std::string_view dosing_creatinine_slip =
    "were both creatinines entered in mg/dL (a urine creatinine in mmol/L, or "
    "the serum value in the urine field)?";
// The usual weights of the blood-loss patient types (sources on the
// product's reference page): premature neonates by the Fenton preterm growth
// chart, full-term neonates and infants by the WHO weight-for-age standard
// (−4 to +4 SD from birth to 28 days, and from 1 to 12 months), adults from
// 35 kg (as for Nadler's formula) with no upper end below the hard limit.
inline constexpr std::array<TYPE_WEIGHT, 5> patient_type_weights = {{
    {patient_type_code("Premature Neonate"), 0.3, 5.0, "a premature neonate"},
    {patient_type_code("Full Term Neonate"), 1.5, 7.5, "a full-term neonate"},
    {patient_type_code("Infant"), 2.0, 15.0, "an infant"},
    {patient_type_code("Adult Man"), 35.0, no_end, "an adult man"},
    {patient_type_code("Adult Woman"), 35.0, no_end, "an adult woman"},
}};
// In obesity the actual weight overstates the clearance (Winter et al. 2012):
// advice for the mode that offers the adjusted weight.
inline constexpr std::string_view obesity_note =
    "At a body mass index of 30 or more the actual weight overestimates "
    "clearance: the clearance with the adjusted body weight is usually used.";

}  // namespace modes

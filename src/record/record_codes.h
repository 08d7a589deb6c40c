// SPDX-License-Identifier: GPL-3.0-or-later
// The standard codes of what the calculator reads from a patient's record
// and hands back to it: for each quantity that a prompt asks, the LOINC codes
// of the laboratory results and measurements that hold it and the UCUM units
// it is taken in; for each calculation, the LOINC code and UCUM unit of its
// result where LOINC has one. Codes are those of LOINC 2.8x (system
// http://loinc.org), units UCUM codes (system http://unitsofmeasure.org).
// Nothing here reads a file or a prompt: the patient data and the writer of
// results look their quantities up here.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/units.h"

inline constexpr std::string_view loinc_system = "http://loinc.org";
inline constexpr std::string_view ucum_system = "http://unitsofmeasure.org";

// A UCUM unit of a quantity and what one of it is in the quantity's first
// unit: 1 µmol/L of creatinine is 1 ÷ 88.4 mg/dL.
struct RECORD_UNIT {
  std::string_view ucum;
  double in_first_unit;
};

// Which result of a quantity's codes a prompt proposes: the most recent, or
// the one before it (a baseline, a previous value).
enum class RECORD_RESULT { latest, previous };

// A prompt's quantity as the record holds it. The prompts are found by the
// quantity they name ("Serum creatinine") and their unit.
struct RECORD_QUANTITY {
  std::string_view quantity;
  RECORD_RESULT result;
  std::span<const std::string_view> codes;
  std::span<const RECORD_UNIT> units;
  // A value taken per 1.73 m² of body surface: given in mL/min, it is
  // refused, never taken as indexed.
  bool per_body_surface = false;
};

namespace record_codes {

// µmol/L per mg/dL of creatinine, as the equations convert it.
inline constexpr double creatinine_umol_per_mg = 88.4;
// mg/mmol per mg/g of an albumin-to-creatinine ratio (creatinine 113.12
// g/mol).
inline constexpr double acr_mg_mmol_per_mg_g =
    creatinine_molecular_weight / 1000.0;
// mg/dL per mmol/L of calcium (40.08 g/mol).
inline constexpr double calcium_mg_dl_per_mmol_l = 4.008;

inline constexpr std::array<std::string_view, 3> serum_creatinine = {
    "2160-0", "14682-9", "77140-2"};
inline constexpr std::array<std::string_view, 2> urine_creatinine = {"2161-8",
                                                                     "14683-7"};
inline constexpr std::array<std::string_view, 1> cystatin_c = {"33863-2"};
inline constexpr std::array<std::string_view, 1> body_height = {"8302-2"};
inline constexpr std::array<std::string_view, 1> body_weight = {"29463-7"};
// Every eGFR per 1.73 m² that LOINC names: CKD-EPI 2021 creatinine and
// creatinine-cystatin C, CKD-EPI 2009 (and its "non black population"
// term), cystatin C, MDRD without and with a population, bedside Schwartz,
// and the eGFR that names no formula.
inline constexpr std::array<std::string_view, 11> egfr_per_body_surface = {
    "98979-8", "98980-6", "62238-1", "88294-4", "94677-2", "50210-4",
    "77147-7", "48642-3", "48643-1", "50384-7", "69405-9"};
inline constexpr std::array<std::string_view, 3> albumin_creatinine_ratio = {
    "9318-7", "14959-1", "32294-1"};
inline constexpr std::array<std::string_view, 2> serum_calcium = {"17861-6",
                                                                  "2000-8"};
inline constexpr std::array<std::string_view, 1> serum_albumin = {"1751-7"};
inline constexpr std::array<std::string_view, 1> serum_sodium = {"2951-2"};
inline constexpr std::array<std::string_view, 1> urine_sodium = {"2955-3"};
inline constexpr std::array<std::string_view, 1> serum_urea_nitrogen = {
    "3094-0"};
inline constexpr std::array<std::string_view, 1> serum_urea = {"22664-7"};
inline constexpr std::array<std::string_view, 1> urine_urea_nitrogen = {
    "3095-7"};
inline constexpr std::array<std::string_view, 1> urine_urea = {"22700-9"};
inline constexpr std::array<std::string_view, 1> haematocrit = {"4544-3"};

inline constexpr std::array<RECORD_UNIT, 3> creatinine_units = {{
    {"mg/dL", 1.0},
    {"umol/L", 1.0 / creatinine_umol_per_mg},
    {"mg/L", 0.1},
}};
inline constexpr std::array<RECORD_UNIT, 3> urine_creatinine_units = {{
    {"mg/dL", 1.0},
    {"mmol/L", 1000.0 / creatinine_umol_per_mg},
    {"umol/L", 1.0 / creatinine_umol_per_mg},
}};
inline constexpr std::array<RECORD_UNIT, 1> mg_per_l = {{{"mg/L", 1.0}}};
inline constexpr std::array<RECORD_UNIT, 3> length_units = {{
    {"cm", 1.0},
    {"m", 100.0},
    {"[in_i]", centimetres_per_inch},
}};
inline constexpr std::array<RECORD_UNIT, 3> mass_units = {{
    {"kg", 1.0},
    {"g", 0.001},
    {"[lb_av]", kilograms_per_pound},
}};
inline constexpr std::array<RECORD_UNIT, 1> egfr_units = {
    {{"mL/min/{1.73_m2}", 1.0}}};
inline constexpr std::array<RECORD_UNIT, 4> ratio_units = {{
    {"mg/g", 1.0},
    {"mg/g{creat}", 1.0},
    {"mg/mmol", 1.0 / acr_mg_mmol_per_mg_g},
    {"mg/mmol{creat}", 1.0 / acr_mg_mmol_per_mg_g},
}};
inline constexpr std::array<RECORD_UNIT, 2> calcium_units = {{
    {"mg/dL", 1.0},
    {"mmol/L", calcium_mg_dl_per_mmol_l},
}};
inline constexpr std::array<RECORD_UNIT, 2> albumin_units = {{
    {"g/dL", 1.0},
    {"g/L", 0.1},
}};
inline constexpr std::array<RECORD_UNIT, 2> sodium_units = {{
    {"mmol/L", 1.0},
    {"meq/L", 1.0},
}};
inline constexpr std::array<RECORD_UNIT, 1> mg_per_dl = {{{"mg/dL", 1.0}}};
inline constexpr std::array<RECORD_UNIT, 1> mmol_per_l = {{{"mmol/L", 1.0}}};
inline constexpr std::array<RECORD_UNIT, 2> fraction_units = {{
    {"%", 1.0},
    {"L/L", 100.0},
}};

}  // namespace record_codes

namespace record_codes {
using enum RECORD_RESULT;
// Every quantity the record can fill, by the name its prompts give it.
inline constexpr std::array<RECORD_QUANTITY, 22> all_record_quantities = {{
    {"Serum creatinine", latest, serum_creatinine, creatinine_units},
    {"Current serum creatinine", latest, serum_creatinine, creatinine_units},
    {"Baseline serum creatinine", previous, serum_creatinine, creatinine_units},
    {"Urine creatinine", latest, urine_creatinine, urine_creatinine_units},
    {"Serum cystatin C", latest, cystatin_c, mg_per_l},
    {"Height", latest, body_height, length_units},
    {"Weight", latest, body_weight, mass_units},
    {"eGFR", latest, egfr_per_body_surface, egfr_units, true},
    {"Current eGFR", latest, egfr_per_body_surface, egfr_units, true},
    {"Previous eGFR", previous, egfr_per_body_surface, egfr_units, true},
    {"Urine albumin-to-creatinine ratio", latest, albumin_creatinine_ratio,
     ratio_units},
    {"Current urine albumin-to-creatinine ratio", latest,
     albumin_creatinine_ratio, ratio_units},
    {"Previous urine albumin-to-creatinine ratio", previous,
     albumin_creatinine_ratio, ratio_units},
    {"Serum calcium", latest, serum_calcium, calcium_units},
    {"Serum albumin", latest, serum_albumin, albumin_units},
    {"Serum sodium", latest, serum_sodium, sodium_units},
    {"Urine sodium", latest, urine_sodium, sodium_units},
    {"Serum urea nitrogen", latest, serum_urea_nitrogen, mg_per_dl},
    {"Serum urea", latest, serum_urea, mmol_per_l},
    {"Urine urea nitrogen", latest, urine_urea_nitrogen, mg_per_dl},
    {"Urine urea", latest, urine_urea, mmol_per_l},
    {"Initial haematocrit", latest, haematocrit, fraction_units},
}};
}  // namespace record_codes
using record_codes::all_record_quantities;

// The UCUM code of a prompt's unit as the prompts write it ("µmol/L",
// "pounds"); a unit that is its own code maps to itself.
struct PROMPT_UNIT_CODE {
  std::string_view prompt_unit;
  std::string_view ucum;
};
inline constexpr std::array<PROMPT_UNIT_CODE, 5> prompt_unit_codes = {{
    {"µmol/L", "umol/L"},
    {"mL/min/1.73m²", "mL/min/{1.73_m2}"},
    {"pounds", "[lb_av]"},
    {"inches", "[in_i]"},
    {"centimeters", "cm"},
}};

// The units of the UCUM that a laboratory or a chart writes for the
// quantities above, by what they measure: a unit known here but not among a
// quantity's units is of another dimension; any other is unknown.
struct KNOWN_UNIT {
  std::string_view ucum;
  std::string_view measures;
};
inline constexpr std::array<KNOWN_UNIT, 28> known_units = {{
    {"mg/dL", "a mass concentration"},
    {"mg/L", "a mass concentration"},
    {"g/dL", "a mass concentration"},
    {"g/L", "a mass concentration"},
    {"ug/mL", "a mass concentration"},
    {"umol/L", "a substance concentration"},
    {"mmol/L", "a substance concentration"},
    {"meq/L", "a substance concentration"},
    {"nmol/L", "a substance concentration"},
    {"cm", "a length"},
    {"m", "a length"},
    {"mm", "a length"},
    {"[in_i]", "a length"},
    {"[ft_i]", "a length"},
    {"kg", "a mass"},
    {"g", "a mass"},
    {"[lb_av]", "a mass"},
    {"mL/min", "a flow (not per 1.73 m²)"},
    {"mL/s", "a flow (not per 1.73 m²)"},
    {"mL/min/{1.73_m2}", "a flow per 1.73 m²"},
    {"mL/s/{1.73_m2}", "a flow per 1.73 m²"},
    {"mg/g", "a mass ratio"},
    {"mg/g{creat}", "a mass ratio"},
    {"mg/mmol", "a ratio of mass to substance"},
    {"mg/mmol{creat}", "a ratio of mass to substance"},
    {"%", "a fraction"},
    {"L/L", "a fraction"},
    {"kg/m2", "a mass per area"},
}};

// What the LOINC codes of one analyte in two units measure: a value whose
// unit measures otherwise is refused, for the code and the unit disagree
// (which of the two is the slip the file cannot tell). The codes of one
// measure only need no entry.
struct CODE_MEASURE {
  std::string_view code;
  std::string_view measures;  // As known_units says it.
};
inline constexpr std::array<CODE_MEASURE, 9> code_measures = {{
    {"2160-0", "a mass concentration"},
    {"14682-9", "a substance concentration"},
    // Creatinine [Moles/volume] in Serum, Plasma or Blood.
    {"77140-2", "a substance concentration"},
    {"2161-8", "a mass concentration"},
    {"14683-7", "a substance concentration"},
    {"17861-6", "a mass concentration"},
    {"2000-8", "a substance concentration"},
    {"9318-7", "a mass ratio"},
    {"14959-1", "a mass ratio"},
}};

// The code and unit of the results of some calculations as they are handed
// back: a LOINC code where LOINC has one for the result of that equation,
// else none (the Observation then carries the calculation's title as text
// and its slug as a code of the calculator's own). An empty UCUM code: the
// result has no unit of the UCUM (a dose in the unit of the normal dose, a
// stage, a category).
struct RESULT_CODE {
  std::span<const std::string_view> slugs;
  std::string_view loinc;
  std::string_view display;
  std::string_view ucum;
};

// The calculator's own code system for results that LOINC has no code for.
inline constexpr std::string_view calculation_code_system =
    "urn:quelm-medical-calculator:calculation";

namespace record_codes {
template <std::size_t N>
using SLUGS = std::array<std::string_view, N>;
inline constexpr SLUGS<4> bmi = {"bmi-japan-cm-kg", "bmi-cm-kg", "bmi-in-lb",
                                 "bmi-ft-in-lb"};
inline constexpr SLUGS<5> cockcroft_gault = {"ccr-male-mgdl", "ccr-female-mgdl",
                                             "ccr-male-umol", "ccr-female-umol",
                                             "crcl-weights-cm-kg-mgdl"};
inline constexpr SLUGS<4> mdrd_black = {
    "gfr-male-black-mgdl", "gfr-female-black-mgdl", "gfr-male-black-umol",
    "gfr-female-black-umol"};
inline constexpr SLUGS<4> mdrd_other = {
    "gfr-male-other-mgdl", "gfr-female-other-mgdl", "gfr-male-other-umol",
    "gfr-female-other-umol"};
inline constexpr SLUGS<2> ckd_epi_2021 = {"egfr-ckd-epi-2021-mgdl",
                                          "egfr-ckd-epi-2021-umol"};
inline constexpr SLUGS<2> ckd_epi_2021_cr_cys = {
    "egfr-ckd-epi-cr-cys-2021-mgdl", "egfr-ckd-epi-cr-cys-2021-umol"};
inline constexpr SLUGS<2> ckd_epi_2009 = {"egfr-ckd-epi-2009-mgdl",
                                          "egfr-ckd-epi-2009-umol"};
inline constexpr SLUGS<4> cystatin_c_egfr = {
    "egfr-ckd-epi-cys-2012", "egfr-jsn-cys", "egfr-ckid-u25-cys",
    "egfr-ekfc-cys"};
inline constexpr SLUGS<1> schwartz = {"egfr-schwartz-bedside-cm-mgdl"};
inline constexpr SLUGS<2> bsa = {"bsa-cm-kg", "bsa-ft-in-lb"};
inline constexpr SLUGS<1> creatinine_to_umol = {"creatinine-mgdl-to-umol"};
inline constexpr SLUGS<1> creatinine_to_mg = {"creatinine-umol-to-mgdl"};
inline constexpr SLUGS<1> glucose_to_mmol = {"glucose-mgdl-to-mmol"};
inline constexpr SLUGS<1> glucose_to_mg = {"glucose-mmol-to-mgdl"};
inline constexpr SLUGS<1> calcium_mg = {"calcium-corrected-mgdl"};
inline constexpr SLUGS<1> calcium_mmol = {"calcium-corrected-mmol"};
// Results LOINC has no code for, by their unit.
inline constexpr SLUGS<18> other_egfr = {"gfr-male-japanese-mgdl",
                                         "gfr-female-japanese-mgdl",
                                         "gfr-male-japanese-umol",
                                         "gfr-female-japanese-umol",
                                         "gfr-male-chinese-mgdl",
                                         "gfr-female-chinese-mgdl",
                                         "gfr-male-chinese-umol",
                                         "gfr-female-chinese-umol",
                                         "egfr-ekfc-mgdl",
                                         "egfr-ekfc-umol",
                                         "egfr-ckid-u25-cm-mgdl",
                                         "egfr-jsn-cr-mgdl",
                                         "egfr-jsn-cr-umol",
                                         "egfr-jspn-child-cm-mgdl",
                                         "egfr-jspn-infant-cm-mgdl",
                                         "egfr-ckid-u25-cr-cys-cm-mgdl",
                                         "egfr-workbench-cm-kg-mgdl",
                                         "egfr-workbench-cm-kg-umol"};
inline constexpr SLUGS<2> gfr_not_indexed = {"egfr-absolute-cm-kg-mgdl",
                                             "egfr-jsn-absolute-cm-kg-mgdl"};
inline constexpr SLUGS<2> kaup = {"kaup-cm-kg", "kaup-ft-in-lb"};
inline constexpr SLUGS<3> millilitres = {"ebv-cm-kg", "ebv-ft-in-lb", "abl"};
inline constexpr SLUGS<8> percent = {
    "fena-mgdl",           "fena-si",
    "feurea-mgdl",         "feurea-si",
    "kfre-4var-acr-mgg",   "kfre-4var-acr-mgmmol",
    "egfr-change-acr-mgg", "egfr-change-acr-mgmmol"};
inline constexpr SLUGS<1> milligrams = {"carboplatin-calvert"};
inline constexpr SLUGS<2> kilograms = {"lbw-janmahasatian-cm-kg", "lb-to-kg"};
inline constexpr SLUGS<1> pounds = {"kg-to-lb"};
inline constexpr SLUGS<1> inches = {"cm-to-in"};
inline constexpr SLUGS<1> centimetres = {"in-to-cm"};
inline constexpr SLUGS<1> millilitres_per_hour = {"fluids-holliday-segar-kg"};
inline constexpr SLUGS<1> micromoles = {"lab-mgdl-to-umol"};
inline constexpr SLUGS<1> milligrams_per_decilitre = {"lab-umol-to-mgdl"};
// A dose in the unit of the normal dose; a risk level (1 low to 4 very
// high); an AKI stage.
inline constexpr SLUGS<7> no_unit = {
    "drug-dosing-per-minute",    "drug-dosing-per-hour",
    "drug-dosing-per-day",       "ckd-risk-kdigo-acr-mgg",
    "ckd-risk-kdigo-acr-mgmmol", "aki-kdigo-cr-mgdl",
    "aki-kdigo-cr-umol"};
}  // namespace record_codes

namespace record_codes {
inline constexpr std::string_view indexed = "mL/min/{1.73_m2}";
// Every calculation's result, once: a test holds it to the mode table.
inline constexpr std::array<RESULT_CODE, 30> all_result_codes = {{
    {bmi, "39156-5", "Body mass index (BMI) [Ratio]", "kg/m2"},
    {cockcroft_gault, "35591-7",
     "Creatinine renal clearance predicted by Cockcroft-Gault formula",
     "mL/min"},
    {mdrd_black, "48643-1",
     "Glomerular filtration rate/1.73 sq M.predicted among blacks by "
     "Creatinine-based formula (MDRD)",
     indexed},
    {mdrd_other, "48642-3",
     "Glomerular filtration rate/1.73 sq M.predicted among non-blacks by "
     "Creatinine-based formula (MDRD)",
     indexed},
    {ckd_epi_2021, "98979-8",
     "Glomerular filtration rate/1.73 sq M.predicted by Creatinine-based "
     "formula (CKD-EPI 2021)",
     indexed},
    {ckd_epi_2021_cr_cys, "98980-6",
     "Glomerular filtration rate/1.73 sq M.predicted by Creatinine and "
     "Cystatin C-based formula (CKD-EPI 2021)",
     indexed},
    {ckd_epi_2009, "62238-1",
     "Glomerular filtration rate/1.73 sq M.predicted by Creatinine-based "
     "formula (CKD-EPI)",
     indexed},
    {cystatin_c_egfr, "50210-4",
     "Glomerular filtration rate/1.73 sq M.predicted by Cystatin C-based "
     "formula",
     indexed},
    {schwartz, "50384-7",
     "Glomerular filtration rate/1.73 sq M.predicted by Creatinine-based "
     "formula (Schwartz)",
     indexed},
    {bsa, "3140-1", "Body surface area Derived from formula", "m2"},
    {creatinine_to_umol, "14682-9",
     "Creatinine [Moles/volume] in Serum or Plasma", "umol/L"},
    {creatinine_to_mg, "2160-0", "Creatinine [Mass/volume] in Serum or Plasma",
     "mg/dL"},
    {glucose_to_mmol, "14749-6", "Glucose [Moles/volume] in Serum or Plasma",
     "mmol/L"},
    {glucose_to_mg, "2345-7", "Glucose [Mass/volume] in Serum or Plasma",
     "mg/dL"},
    {calcium_mg, "46099-8",
     "Calcium [Mass/volume] corrected for albumin in Serum or Plasma", "mg/dL"},
    {calcium_mmol, "29265-6",
     "Calcium [Moles/volume] corrected for albumin in Serum or Plasma",
     "mmol/L"},
    {other_egfr, {}, {}, indexed},
    {gfr_not_indexed, {}, {}, "mL/min"},
    {kaup, {}, {}, "kg/m2"},
    {millilitres, {}, {}, "mL"},
    {percent, {}, {}, "%"},
    {milligrams, {}, {}, "mg"},
    {kilograms, {}, {}, "kg"},
    {pounds, {}, {}, "[lb_av]"},
    {inches, {}, {}, "[in_i]"},
    {centimetres, {}, {}, "cm"},
    {millilitres_per_hour, {}, {}, "mL/h"},
    {micromoles, {}, {}, "umol/L"},
    {milligrams_per_decilitre, {}, {}, "mg/dL"},
    {no_unit, {}, {}, {}},
}};
}  // namespace record_codes
using record_codes::all_result_codes;

// SPDX-License-Identifier: GPL-3.0-or-later
// What the rows of the mode table show the user and share among them: the
// choice prompts with their choices, the popups that hold the menu items, the
// words the drug dosing items share and the finder's note, and the small
// lists that rows view. Everything here is constexpr data (one object for
// the whole program, made by the compiler), like every part of the table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "guided/guided_texts.h"
#include "guided/mode_table.h"

namespace modes {

using R = CALCULATION_RECORD;

// A row's list of prompts, popups, limits or urine pairs, as one constant
// array of copies of the named objects: `.prompts = list_of<height_cm,
// weight_kg>`. Each different list is one array for the whole program.
template <const auto& first, const auto&... rest>
inline constexpr std::array<std::remove_cvref_t<decltype(first)>,
                            1 + sizeof...(rest)>
    list_of = {first, rest...};
// The prompt numbers of the lines marked in a report: `lines<1, 2>`.
template <int... numbers>
inline constexpr std::array<int, sizeof...(numbers)> lines = {numbers...};

// The choice prompts: the number typed, what is stored and the label of each
// choice, and the message shown for any other number.
inline constexpr std::array<CHOICE, 2> sex_choices = {{
    {1.0, 0.0, "Male"},
    {2.0, 1.0, "Female"},
}};
// The patient type is stored as the code that the blood loss formula tests.
inline constexpr std::array<CHOICE, patient_types.size()> patient_type_choices =
    [] {
      std::array<CHOICE, patient_types.size()> choices{};
      for (std::size_t i = 0; i < patient_types.size(); ++i) {
        choices[i] = {patient_types[i].entry, patient_types[i].code,
                      patient_types[i].name};
      }
      return choices;
    }();
inline constexpr std::array<CHOICE, 2> weight_unit_choices = {{
    {1.0, 1.0, fixed_text::weight_unit_names[1]},
    {2.0, 0.0, fixed_text::weight_unit_names[0]},
}};
inline constexpr PROMPT select_sex = {.text = "Select Sex (1:Male 2:Female)",
                                      .step_code = 4,
                                      .slot = &R::sex,
                                      .choices = sex_choices,
                                      .message = fixed_text::select_sex_text,
                                      .quantity = "Sex"};
inline constexpr std::array<CHOICE, 2> region_choices = {{
    {1.0, 1.0, "North America"},
    {2.0, 0.0, "Other"},
}};
inline constexpr PROMPT select_region{
    .text = "Select Region (1:North America 2:Other)",
    .step_code = 38,
    .slot = &R::region,
    .choices = region_choices,
    .message = "Select Region By Entering 1 or 2.\r\n(1:North America 2:Other)",
    .quantity = "Region"};
inline constexpr std::array<CHOICE, 3> guideline_choices = {{
    {1.0, 1.0, "KDIGO 2024"},
    {2.0, 2.0, "NICE/UK"},
    {3.0, 3.0, "JSN Japan"},
}};
inline constexpr PROMPT select_guideline{
    .text = "Select Guideline (1:KDIGO 2024 2:NICE/UK 3:JSN Japan)",
    .step_code = 57,
    .slot = &R::guideline,
    .choices = guideline_choices,
    .message =
        "Select Guideline By Entering 1, 2 or 3.\r\n(1:KDIGO 2024 "
        "2:NICE/UK 3:JSN Japan)",
    .quantity = "Guideline"};
inline constexpr std::array<CHOICE, 2> therapy_choices = {{
    {1.0, 1.0, "No"},
    {2.0, 2.0, "Yes"},
}};
inline constexpr PROMPT select_therapy{
    .text =
        "Started RAS Inhibitor, SGLT2 Inhibitor or MRA in Between (1:No "
        "2:Yes)",
    .step_code = 60,
    .slot = &R::therapy_started,
    .choices = therapy_choices,
    .message = "Select Therapy By Entering 1 or 2.\r\n(1:No 2:Yes)",
    .quantity = "RAS inhibitor, SGLT2 inhibitor or MRA started in between"};

// The popups of MODE: body size, clearance and MDRD, and drug dosing under
// therapeutic drug monitoring.
inline constexpr std::string_view bmi_popup = "Body Mass Index (BMI)";
inline constexpr std::string_view ccr_popup = "Creatinine Clearance (CCR)";
inline constexpr std::string_view gfr_popup =
    "Glomerular Filtration Rate (GFR)";
inline constexpr std::string_view bsa_popup = "Body Surface Area (BSA)";
inline constexpr std::string_view ebv_popup = "Blood Volume (EBV)";
inline constexpr std::string_view kaup_popup = "Kaup Index (Pediatric)";
// The three drug dosing items differ only in their time base.
inline constexpr std::string_view drug_item_start =
    "Giusti-Hayton-Tozer Equation (Height : centimeters , Weight : kilograms "
    ", "
    "Serum Creatinine : mg/dL , Urine Creatinine : mg/dL , urinary excretion "
    "rate of free drug : % , ";
inline constexpr std::string_view per_minute_item_end =
    "Urine output per minute)";
inline constexpr std::string_view per_hour_item_end = "Urine output per hour)";
inline constexpr std::string_view per_day_item_end = "Urine output per day)";
inline constexpr std::string_view tdm_popup =
    "Therapeutic Drug Monitoring(TDM)";
inline constexpr std::string_view dosing_popup =
    "Drugs Dosing in Kidney Disease";

// The kidney function modes by current guidelines: one popup at the end of
// MODE, after a separator.
inline constexpr std::string_view kidney_popup = "Kidney Function (KDIGO 2024)";
// The kidney function modes for Japan and for children: two popups after
// the KDIGO 2024 one, in the same group.
inline constexpr std::string_view japan_popup = "Kidney Function (Japan)";
inline constexpr std::string_view children_popup = "Kidney Function, Children";
// The next steps after an eGFR, and the dosing and fluid calculations: two
// popups after the Japan and Children ones, in the same group.
inline constexpr std::string_view ckd_risk_popup =
    "CKD Risk and Acute Kidney Injury";
inline constexpr std::string_view dosing_fluids_popup = "Dosing and Fluids";
// The UK's equation and the kidney workbench: two popups in the kidney
// group, after the KDIGO 2024 one and after the children's one.
inline constexpr std::string_view uk_popup = "Kidney Function (UK, NICE)";
inline constexpr std::string_view workbench_popup = "Kidney Workbench";

// The popups of the conversions, under UNIT.
inline constexpr std::string_view mass_popup = "Kilograms / Pounds";
inline constexpr std::string_view length_popup = "Centimeters / Inches";
inline constexpr std::string_view glucose_popup = "Glucose (Blood Sugar)";
inline constexpr std::string_view creatinine_popup = "Creatinine";
inline constexpr std::string_view universal_popup =
    "mg/dL / µmol/L (Universal)";

// What the finder adds to the MDRD items with the race coefficient, whose menu
// words stay as they are. The race coefficient of the MDRD Study equation is no
// longer recommended: the NKF-ASN Task Force (Delgado 2021) and KDIGO 2024
// (Practice Point 1.2.4.2) ask for estimates without race. The Japanese and
// Chinese rows are equations of their own populations, not a coefficient on
// MDRD.
inline constexpr std::string_view race_note =
    "race coefficient (no longer recommended)";

}  // namespace modes

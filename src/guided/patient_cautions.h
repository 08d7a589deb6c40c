// SPDX-License-Identifier: GPL-3.0-or-later
// Cautions that weigh several entries of a calculation against the patient,
// or its result against what kidneys can give: a body mass index far outside
// the range of people, a child's height and weight against the WHO growth
// references, the blood-loss patient type against the weight, a note for
// obese patients, and a clearance or GFR above 200 mL/min. Each names the
// likely slip. The rules are data of the mode's row; this file holds their
// types and the checks. None refuses anything.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculation_record.h"

struct MODE_ROW;

// The height and weight entries of a mode, from which a body mass index
// shows a unit slip and a child's size is weighed against its age.
enum class BODY_SIZE {
  none,
  centimetres,            // height_cm alone
  centimetres_kilograms,  // height_cm, weight_kg
  inches_pounds,          // height_in, weight_lb
  feet_inches_pounds,     // height_ft and height_in, weight_lb
};

// The most a clearance or GFR can be, in mL/min or mL/min/1.73 m².
inline constexpr double most_kidney_filtration = 200.0;

// A result above most_kidney_filtration: real in some patients, whom the
// caution names first, and otherwise the sign of a slip, which it names
// after them.
struct RESULT_LIMIT {
  RECORD_SLOT slot;
  std::string_view name;    // "Creatinine clearance"
  std::string_view unit;    // "mL/min"
  std::string_view causes;  // "young patients, ... and obesity ..."
  std::string_view slip;    // "was the serum creatinine entered in mg/dL?"
};

// A urine concentration that in real patients is above the serum one of
// the same substance (creatinine, urea): below it, the caution asks whether
// the two were swapped. Each slot is that of a prompt of the row, which
// names it.
struct URINE_ABOVE_SERUM {
  RECORD_SLOT urine;
  RECORD_SLOT serum;
  double serum_per_urine;  // The serum unit per urine unit: 1000 for µmol/L
                           // against mmol/L, 1 for the same unit.
};

enum class AGE_UNIT { years, months };

// A mode that takes a child's age with a height or a weight: each is weighed
// against the WHO growth references (−4 to +4 SD) for the age, for the sex
// entered or, without one, for boys and girls together.
struct GROWTH_CHECK {
  AGE_UNIT age_unit;
  bool sex_entered;  // The record's sex holds it.
};

// The usual weights (kg) of a patient type of the blood-loss calculation,
// by the code that the type's choice stores.
struct TYPE_WEIGHT {
  double patient_type;
  double lightest_kg;
  double heaviest_kg;
  std::string_view name;  // "a premature neonate"
};

// The cautions of a row's rules on the entries, in this order: the body mass
// index, the growth references, the patient type's weight, the urine values
// below their serum values.
std::vector<std::string> patient_cautions(const MODE_ROW& row,
                                          const CALCULATION_RECORD& record);

// The notes of a row's rules on the entries: the obesity advice, at a body
// mass index of 30 or more, unless the body mass index itself is cautioned
// as a slip.
std::vector<std::string> patient_notes(const MODE_ROW& row,
                                       const CALCULATION_RECORD& record);

// The caution of the first result limit of the row that the record exceeds.
std::optional<std::string> result_caution(const MODE_ROW& row,
                                          const CALCULATION_RECORD& record);

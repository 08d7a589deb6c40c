// SPDX-License-Identifier: GPL-3.0-or-later
// What a numeric entry may be. A hard limit refuses an entry that no patient
// can have (the entry is asked for again, with a message naming the likely
// slip); a plausible range accepts the entry but adds a caution line to the
// report. Beyond the ranges of single entries, a row may weigh entries
// against each other (a creatinine against the age, a child's height against
// the growth references, a weight against the patient type) and its result
// against what kidneys can give. All are data of the mode's row; this file
// holds their types and the checks, not the limits themselves.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculation_record.h"

struct MODE_ROW;
struct PROMPT;

// Values from low to high, each end included or not; an end at infinity
// stands for no end.
struct ENTRY_RANGE {
  double low;
  bool low_included;
  double high;
  bool high_included;

  bool holds(double value) const;
  // "20 to 300", "above 0 up to 700", "0 up to but not including 12",
  // "1 or more", "above 0".
  std::string text() const;
};

struct HARD_LIMIT {
  ENTRY_RANGE range;
  std::string_view below_slip = {};  // "was it entered in metres?"
  std::string_view above_slip = {};
};

struct PLAUSIBLE_RANGE {
  ENTRY_RANGE range;
  // What a value below or above the range says, after "Quantity value unit
  // ": "is far above the usual range: was it entered in µmol/L?".
  std::string_view below;
  std::string_view above;
  bool zero_is_usual = false;  // 0 is a real value (anuria, no excretion).
};

// The usual values of an entry from an age (years) on, up to the next
// band's age: below the lowest or above the highest a caution. An end at
// infinity stands for no end.
struct AGE_BAND {
  double from_years;
  double lowest;
  double highest;
};

// A usual range that moves with the patient's age (the record's age): below
// or above it a caution, naming a slip only where the entry read another way
// (the age in the other unit, the value in the other unit) is usual.
struct AGE_USUAL_RANGE {
  std::span<const AGE_BAND> bands;  // By age, the first from 0.
  // The value, had it been entered in the other unit, in this unit:
  // 1 ÷ 88.4 for a creatinine in mg/dL (typed in µmol/L), 88.4 for one in
  // µmol/L (typed in mg/dL).
  double other_unit_factor;
  // Where the value read in the other unit is usual: the slip below the
  // lowest value (µmol/L: "was it entered in mg/dL?") or above the highest
  // (mg/dL: "was it entered in µmol/L?"). Empty: that side names no unit.
  std::string_view other_unit_below = {};
  std::string_view other_unit_above = {};
  // What the highest value stands for, after it in the caution: ", even in
  // kidney failure".
  std::string_view highest_stands_for = {};
  // The record's age is in months (the bands stay in years).
  bool age_in_months = false;
};

// The usual range of a flow entered per minute, hour or day (mL), given per
// minute: outside it the caution names the time base at which the value
// would be usual. 0 is anuria, a real value.
struct FLOW_RANGE {
  ENTRY_RANGE per_minute;
  double minutes;  // Of the prompt's time base: 1, 60 or 1440.
};

// A limit that depends on an earlier entry of the same calculation: the
// message when the value is refused, or nothing.
using ENTRY_CHECK = std::optional<std::string> (*)(
    const CALCULATION_RECORD& record, double value);

// The weight of any patient in kilograms: the weight prompts' limit, and the
// allowable blood loss's limit once its weight is known to be in kilograms.
inline constexpr HARD_LIMIT weight_kg_limit{
    {0.0, false, 700.0, true}, {}, "was it entered in grams or pounds?"};

// The message for a refused entry, or nothing when the prompt takes it.
std::optional<std::string> refusal(const PROMPT& prompt,
                                   const CALCULATION_RECORD& record,
                                   double value);

// The caution lines of a calculation's entries, in prompt order, then those
// of the row that weigh several entries (patient_cautions.h). Called before
// the formula, which may convert the entries in place.
std::vector<std::string> entry_cautions(const MODE_ROW& row,
                                        const CALCULATION_RECORD& record);

// The limits that depend on an earlier entry.
std::optional<std::string> inches_after_feet(const CALCULATION_RECORD& record,
                                             double inches);
std::optional<std::string> lowest_haematocrit(const CALCULATION_RECORD& record,
                                              double lowest);
std::optional<std::string> blood_loss_weight_unit(
    const CALCULATION_RECORD& record, double unit);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/patient_cautions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "formulas/body_mass_index.h"
#include "guided/growth_references.h"
#include "guided/mode_table.h"
#include "model/number_format.h"
#include "model/text_routines.h"
#include "model/units.h"

namespace {

// The usual body mass index of people of any age and build: values outside
// it come from a height or weight in the wrong unit.
constexpr ENTRY_RANGE usual_body_mass_index{12.0, true, 70.0, true};
// The body mass index from which the actual weight overstates clearance.
constexpr double obesity_body_mass_index = 30.0;
// The growth references are read from −4 to +4 SD.
constexpr double growth_z = 4.0;

// A mode's height and weight in centimetres and kilograms, each where the
// mode has it, as the growth references read them.
struct BODY {
  std::optional<double> height_cm;
  std::optional<double> weight_kg;
};

BODY body_of(BODY_SIZE size, const CALCULATION_RECORD& record) {
  switch (size) {
    case BODY_SIZE::none:
      return {};
    case BODY_SIZE::centimetres:
      return {record.height_cm, std::nullopt};
    case BODY_SIZE::centimetres_kilograms:
      return {record.height_cm, record.weight_kg};
    case BODY_SIZE::inches_pounds:
      return {record.height_in * centimetres_per_inch,
              record.weight_lb * kilograms_per_pound};
    case BODY_SIZE::feet_inches_pounds:
      return {(record.height_ft * inches_per_foot + record.height_in) *
                  centimetres_per_inch,
              record.weight_lb * kilograms_per_pound};
  }
  return {};
}

bool metric(BODY_SIZE size) {
  return size == BODY_SIZE::centimetres ||
         size == BODY_SIZE::centimetres_kilograms;
}

// The body mass index of a mode that takes a height and a weight, as its
// report computes it.
std::optional<double> entered_body_mass_index(
    BODY_SIZE size, const CALCULATION_RECORD& record) {
  switch (size) {
    case BODY_SIZE::none:
    case BODY_SIZE::centimetres:
      return std::nullopt;
    case BODY_SIZE::centimetres_kilograms:
      return body_mass_index(HEIGHT_ENTRY::centimetres, record);
    case BODY_SIZE::inches_pounds:
      return body_mass_index(HEIGHT_ENTRY::inches, record);
    case BODY_SIZE::feet_inches_pounds:
      return body_mass_index(HEIGHT_ENTRY::feet_and_inches, record);
  }
  return std::nullopt;
}

std::optional<std::string> body_mass_index_caution(
    BODY_SIZE size, const CALCULATION_RECORD& record) {
  const std::optional<double> bmi = entered_body_mass_index(size, record);
  if (!bmi || usual_body_mass_index.holds(*bmi)) return std::nullopt;
  const bool high = *bmi > usual_body_mass_index.high;
  std::string slip;
  if (metric(size)) {
    slip = high ? "was the height entered in inches or metres, or the weight "
                  "in pounds?"
                : "check the height and the weight.";
  } else {
    slip = high ? "check the height and the weight."
                : "was the height entered in centimetres, or the weight in "
                  "kilograms?";
  }
  // Rounded, so that it does not compete with a result of its own mode; a
  // value beyond the range of numbers is said in words only.
  return "The body mass index of these entries" +
         number_in_text(" (about ", std::round(*bmi), ")") + " is far " +
         (high ? "above" : "below") + " the usual range (12 to 70): " + slip;
}

// A bound of a usual range as the caution shows it: to 0.1 below 10, whole
// above.
std::string about(double value) {
  return format_number(value < 10.0 ? std::round(value * 10.0) / 10.0
                                    : std::round(value));
}

// The −4 to +4 SD range of a quantity (cm or kg) at an age in months, for
// one sex or for boys and girls together.
struct USUAL {
  double low;
  double high;
};

std::optional<USUAL> usual_at(GROWTH_QUANTITY quantity, double age_months,
                              std::optional<SEX> sex) {
  std::optional<USUAL> usual;
  for (const SEX each : {SEX::male, SEX::female}) {
    if (sex && *sex != each) continue;
    const std::optional<LMS> lms = growth_lms(quantity, each, age_months);
    if (!lms) return std::nullopt;
    const USUAL range{lms_value(*lms, -growth_z), lms_value(*lms, growth_z)};
    usual = usual ? USUAL{std::min(usual->low, range.low),
                          std::max(usual->high, range.high)}
                  : range;
  }
  return usual;
}

bool usual_for(GROWTH_QUANTITY quantity, double age_months,
               std::optional<SEX> sex, double value) {
  const std::optional<USUAL> usual = usual_at(quantity, age_months, sex);
  return usual && value >= usual->low && value <= usual->high;
}

// One measurement of the child as entered, and in centimetres or kilograms.
struct MEASURE {
  GROWTH_QUANTITY quantity;
  double value;      // cm or kg
  double per_shown;  // Shown unit per cm or kg.
  std::string_view unit;
  std::string_view slip;  // A unit slip the entry allows, or empty.
  double slipped;         // The value (cm or kg) had the slip happened.
};

std::vector<MEASURE> measures_of(BODY_SIZE size,
                                 const CALCULATION_RECORD& record) {
  const BODY body = body_of(size, record);
  std::vector<MEASURE> measures;
  if (body.height_cm) {
    if (metric(size)) {
      measures.push_back({GROWTH_QUANTITY::height, *body.height_cm, 1.0, "cm",
                          "was the height entered in inches?",
                          *body.height_cm * centimetres_per_inch});
    } else {
      measures.push_back({GROWTH_QUANTITY::height,
                          *body.height_cm,
                          1.0 / centimetres_per_inch,
                          "inches",
                          {},
                          0.0});
    }
  }
  if (body.weight_kg) {
    if (metric(size)) {
      measures.push_back({GROWTH_QUANTITY::weight, *body.weight_kg, 1.0, "kg",
                          "was the weight entered in pounds?",
                          *body.weight_kg * kilograms_per_pound});
    } else {
      measures.push_back({GROWTH_QUANTITY::weight, *body.weight_kg,
                          1.0 / kilograms_per_pound, "pounds",
                          "was the weight entered in kilograms?",
                          *body.weight_kg / kilograms_per_pound});
    }
  }
  return measures;
}

std::string_view quantity_name(GROWTH_QUANTITY quantity) {
  return quantity == GROWTH_QUANTITY::height ? "height" : "weight";
}

std::string shown(const MEASURE& measure, double value) {
  return format_number(value * measure.per_shown);
}

std::vector<std::string> growth_cautions(const MODE_ROW& row,
                                         const CALCULATION_RECORD& record) {
  const GROWTH_CHECK& check = *row.growth;
  const bool in_years = check.age_unit == AGE_UNIT::years;
  const double age_months =
      in_years ? record.age * months_per_year : record.age;
  const std::optional<SEX> sex =
      check.sex_entered ? std::optional<SEX>(sex_of(record)) : std::nullopt;
  std::vector<MEASURE> outside;
  std::vector<MEASURE> measures = measures_of(row.body_size, record);
  std::erase_if(measures, [&](const MEASURE& m) {
    return !usual_at(m.quantity, age_months, sex);
  });
  for (const MEASURE& m : measures) {
    if (!usual_for(m.quantity, age_months, sex, m.value)) outside.push_back(m);
  }
  if (outside.empty()) return {};

  const std::string who = !sex                  ? "children"
                          : *sex == SEX::female ? "girls"
                                                : "boys";
  const std::string age =
      format_number(record.age) + (in_years ? " years" : " months");
  // An age in the other unit that makes every measure usual names the age.
  const double other_age =
      in_years ? age_months / months_per_year : age_months * months_per_year;
  const bool age_slip =
      std::all_of(measures.begin(), measures.end(), [&](const MEASURE& m) {
        return usual_for(m.quantity, other_age, sex, m.value);
      });
  if (age_slip) {
    std::string names;
    for (const MEASURE& m : outside) {
      names += names.empty() ? "" : " and ";
      names += std::string(quantity_name(m.quantity)) + " " +
               shown(m, m.value) + " " + std::string(m.unit);
    }
    names[0] = static_cast<char>(std::toupper(names[0]));
    return {names + (outside.size() > 1 ? " are" : " is") +
            " far outside the WHO growth references for " + who + " aged " +
            age + ": was the age entered in " +
            (in_years ? "months?" : "years?")};
  }
  std::vector<std::string> cautions;
  for (const MEASURE& m : outside) {
    const USUAL usual = *usual_at(m.quantity, age_months, sex);
    const bool below = m.value < usual.low;
    const bool unit_slip =
        !m.slip.empty() && usual_for(m.quantity, age_months, sex, m.slipped);
    std::string name(quantity_name(m.quantity));
    name[0] = static_cast<char>(std::toupper(name[0]));
    cautions.push_back(
        name + " " + shown(m, m.value) + " " + std::string(m.unit) +
        " is far " + (below ? "below" : "above") +
        " the WHO growth reference for " + who + " aged " + age +
        " (−4 to +4 SD: about " + about(usual.low * m.per_shown) + " to " +
        about(usual.high * m.per_shown) + " " + std::string(m.unit) + "): " +
        (unit_slip ? std::string(m.slip)
                   : "check the age and the " +
                         std::string(quantity_name(m.quantity)) + "."));
  }
  return cautions;
}

std::optional<std::string> type_weight_caution(
    const MODE_ROW& row, const CALCULATION_RECORD& record) {
  const TYPE_WEIGHT* type = nullptr;
  for (const TYPE_WEIGHT& each : row.type_weights) {
    if (each.patient_type == record.patient_type) type = &each;
  }
  if (type == nullptr) return std::nullopt;
  // Stored unit 1.0 is pounds, 0.0 kilograms.
  const bool pounds = record.weight_unit == 1.0;
  const double entered = record.weight_entered;
  const double kilograms = pounds ? entered * kilograms_per_pound : entered;
  const auto usual = [&](double kg) {
    return kg >= type->lightest_kg && kg <= type->heaviest_kg;
  };
  if (usual(kilograms)) return std::nullopt;
  const bool below = kilograms < type->lightest_kg;
  std::string slip = "was another patient type meant?";
  if (pounds && usual(entered)) {
    slip = "was the weight entered in kilograms, with pounds chosen?";
  } else if (!pounds && usual(entered * kilograms_per_pound)) {
    slip = "was the weight entered in pounds, with kilograms chosen?";
  }
  std::string name =
      "Weight " + format_number(entered) +
      (pounds ? " pounds (" + about(kilograms) + " kg)" : std::string(" kg"));
  const std::string usual_text = std::isinf(type->heaviest_kg)
                                     ? about(type->lightest_kg) + " kg and over"
                                     : "about " + about(type->lightest_kg) +
                                           " to " + about(type->heaviest_kg) +
                                           " kg";
  return name + " is far " + (below ? "below" : "above") +
         " the usual weights of " + std::string(type->name) + " (" +
         usual_text + "): " + slip;
}

const PROMPT* prompt_of(const MODE_ROW& row, RECORD_SLOT slot) {
  for (const PROMPT& prompt : row.prompts) {
    if (prompt.slot == slot) return &prompt;
  }
  return nullptr;
}

std::string lower_first(std::string_view text) {
  std::string lower(text);
  if (!lower.empty()) {
    lower[0] =
        static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
  }
  return lower;
}

// "Urine urea nitrogen 60 mg/dL is below the serum urea nitrogen 150 mg/dL:
// were the serum and urine values swapped?"
std::optional<std::string> swap_caution(const MODE_ROW& row,
                                        const URINE_ABOVE_SERUM& pair,
                                        const CALCULATION_RECORD& record) {
  const double urine = record.*pair.urine;
  const double serum = record.*pair.serum;
  if (!(urine * pair.serum_per_urine < serum)) return std::nullopt;
  const PROMPT* urine_prompt = prompt_of(row, pair.urine);
  const PROMPT* serum_prompt = prompt_of(row, pair.serum);
  if (urine_prompt == nullptr || serum_prompt == nullptr) return std::nullopt;
  return std::string(urine_prompt->quantity) + " " + format_number(urine) +
         " " + std::string(urine_prompt->unit) + " is below the " +
         lower_first(serum_prompt->quantity) + " " + format_number(serum) +
         " " + std::string(serum_prompt->unit) +
         ": were the serum and urine values swapped?";
}

}  // namespace

std::vector<std::string> patient_cautions(const MODE_ROW& row,
                                          const CALCULATION_RECORD& record) {
  std::vector<std::string> cautions;
  if (auto caution = body_mass_index_caution(row.body_size, record)) {
    cautions.push_back(*caution);
  }
  if (row.growth) {
    const std::vector<std::string> growth = growth_cautions(row, record);
    cautions.insert(cautions.end(), growth.begin(), growth.end());
  }
  if (auto caution = type_weight_caution(row, record)) {
    cautions.push_back(*caution);
  }
  for (const URINE_ABOVE_SERUM& pair : row.urine_above_serum) {
    if (auto caution = swap_caution(row, pair, record)) {
      cautions.push_back(*caution);
    }
  }
  return cautions;
}

std::vector<std::string> patient_notes(const MODE_ROW& row,
                                       const CALCULATION_RECORD& record) {
  if (row.obesity_note.empty() ||
      body_mass_index_caution(row.body_size, record)) {
    return {};
  }
  const std::optional<double> bmi =
      entered_body_mass_index(row.body_size, record);
  if (bmi && *bmi >= obesity_body_mass_index) {
    return {std::string(row.obesity_note)};
  }
  return {};
}

std::optional<std::string> result_caution(const MODE_ROW& row,
                                          const CALCULATION_RECORD& record) {
  for (const RESULT_LIMIT& limit : row.result_limits) {
    const double value = record.*limit.slot;
    if (!(value > most_kidney_filtration)) continue;
    // Whole, unless rounding would bring it down to the limit itself.
    const double shown = std::round(value) > most_kidney_filtration
                             ? std::round(value)
                             : std::round(value * 10.0) / 10.0;
    return std::string(limit.name) + " " + format_number(shown) + " " +
           std::string(limit.unit) + " is above 200 mL/min: real in " +
           std::string(limit.causes) + "; if none applies, " +
           std::string(limit.slip);
  }
  return std::nullopt;
}

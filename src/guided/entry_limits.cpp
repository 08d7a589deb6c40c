// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/entry_limits.h"

#include <array>
#include <cctype>
#include <cmath>

#include "guided/mode_table.h"
#include "model/number_format.h"
#include "model/text_routines.h"
#include "model/units.h"

namespace {

// An end of a range: whole ends with all their digits (2000000, not 2e+06).
std::string end_text(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  return format_number(value);
}

// "Height (centimeters) 1.75", or the prompt alone where it names no unit.
std::string entry_name(const PROMPT& prompt, double value) {
  std::string name(prompt.name());
  name += ' ';
  name += format_number(value);
  if (!prompt.unit.empty()) {
    name += ' ';
    name += prompt.unit;
  }
  return name;
}

std::optional<std::string> plausible_caution(const PROMPT& prompt,
                                             const CALCULATION_RECORD& record) {
  if (!prompt.plausible) return std::nullopt;
  const PLAUSIBLE_RANGE& usual = *prompt.plausible;
  const double value = record.*prompt.slot;
  if (usual.range.holds(value) || (usual.zero_is_usual && value == 0.0)) {
    return std::nullopt;
  }
  const bool below = value < usual.range.low;
  return entry_name(prompt, value) + " " +
         std::string(below ? usual.below : usual.above);
}

// The band of an age (years): the last one the age has reached, or nothing
// before the first.
const AGE_BAND* band_at(const AGE_USUAL_RANGE& usual, double years) {
  const AGE_BAND* at = nullptr;
  for (const AGE_BAND& band : usual.bands) {
    if (years >= band.from_years) at = &band;
  }
  return at;
}

bool usual_at_age(const AGE_USUAL_RANGE& usual, double years, double value) {
  const AGE_BAND* band = band_at(usual, years);
  return band != nullptr && value >= band->lowest && value <= band->highest;
}

// A slip is named only where the entry read another way is usual: the value
// in the other unit, or (below the range) a child's age in months entered as
// years, which reads as an older patient whose creatinine is higher. Below
// the plausible range's floor, which no age reaches, the decimal point.
std::optional<std::string> age_caution(const PROMPT& prompt,
                                       const AGE_USUAL_RANGE& usual,
                                       const CALCULATION_RECORD& record) {
  const double value = record.*prompt.slot;
  const double years =
      usual.age_in_months ? record.age / months_per_year : record.age;
  const AGE_BAND* band = band_at(usual, years);
  if (band == nullptr || (value >= band->lowest && value <= band->highest)) {
    return std::nullopt;
  }
  const bool below = value < band->lowest;
  const std::string_view unit_slip =
      below ? usual.other_unit_below : usual.other_unit_above;
  std::string slip;
  if (!unit_slip.empty() &&
      usual_at_age(usual, years, value * usual.other_unit_factor)) {
    slip = unit_slip;
  } else if (below && !usual.age_in_months &&
             usual_at_age(usual, record.age / months_per_year, value)) {
    slip = "was the age entered in months?";
  } else if (below && prompt.plausible && value < prompt.plausible->range.low) {
    slip = "is the decimal point in its place?";
  }
  std::string caution = entry_name(prompt, value);
  caution.append(below ? " is below" : " is far above");
  caution.append(" the usual range for age ").append(format_number(record.age));
  caution.append(usual.age_in_months ? " months" : " years");
  caution.append(below ? " (lowest usual value " : " (highest usual value ");
  caution.append(format_number(below ? band->lowest : band->highest));
  caution.append(" ").append(prompt.unit);
  if (!below) caution.append(usual.highest_stands_for);
  caution.append(")");
  if (slip.empty()) return caution + ".";
  return caution.append(": ").append(slip);
}

// The time bases a volume may have been entered for, with their minutes.
struct TIME_BASE {
  double minutes;
  std::string_view volume;
};
constexpr std::array<TIME_BASE, 3> time_bases = {{
    {1.0, "a volume per minute"},
    {60.0, "an hourly volume"},
    {1440.0, "a daily volume"},
}};

std::optional<std::string> flow_caution(const PROMPT& prompt,
                                        const FLOW_RANGE& usual, double value) {
  if (value == 0.0 || usual.per_minute.holds(value / usual.minutes)) {
    return std::nullopt;
  }
  std::string fits;
  for (const TIME_BASE& base : time_bases) {
    if (base.minutes == usual.minutes ||
        !usual.per_minute.holds(value / base.minutes)) {
      continue;
    }
    fits += fits.empty() ? "was " : " or ";
    fits += base.volume;
  }
  const bool below = value / usual.minutes < usual.per_minute.low;
  std::string caution = entry_name(prompt, value) + " is far " +
                        (below ? "below" : "above") + " the usual range (" +
                        format_number(usual.per_minute.low * usual.minutes) +
                        " to " +
                        format_number(usual.per_minute.high * usual.minutes) +
                        " " + std::string(prompt.unit) + ")";
  return caution + (fits.empty() ? "." : ": " + fits + " entered?");
}

}  // namespace

bool ENTRY_RANGE::holds(double value) const {
  const bool above = low_included ? value >= low : value > low;
  const bool below = high_included ? value <= high : value < high;
  return above && below;
}

std::string ENTRY_RANGE::text() const {
  std::string text;
  if (!low_included) text.append("above ");
  text.append(end_text(low));
  if (std::isinf(high)) {
    if (low_included) text.append(" or more");
    return text;
  }
  if (low_included && high_included) {
    text.append(" to ");
  } else {
    text.append(" up to ");
    if (!high_included) text.append("but not including ");
  }
  text.append(end_text(high));
  return text;
}

std::optional<std::string> refusal(const PROMPT& prompt,
                                   const CALCULATION_RECORD& record,
                                   double value) {
  if (prompt.hard && !prompt.hard->range.holds(value)) {
    const HARD_LIMIT& limit = *prompt.hard;
    // Not a number is below nothing and above nothing: it is refused
    // without a slip. An end that the range excludes counts as outside on
    // its side (an age of 0 where the age must be above 0 gets the below
    // slip, 12 inches where the inches must be below 12 the above slip).
    const bool below = limit.range.low_included ? value < limit.range.low
                                                : value <= limit.range.low;
    const bool above = limit.range.high_included ? value > limit.range.high
                                                 : value >= limit.range.high;
    const std::string_view slip = below   ? limit.below_slip
                                  : above ? limit.above_slip
                                          : std::string_view{};
    std::string message = entry_name(prompt, value) +
                          " is not possible: the entry must be " +
                          limit.range.text();
    if (!prompt.unit.empty()) {
      message.push_back(' ');
      message.append(prompt.unit);
    }
    message.push_back('.');
    if (!slip.empty()) {
      message.append("\r\n");
      message.push_back(
          static_cast<char>(std::toupper(static_cast<unsigned char>(slip[0]))));
      message.append(slip.substr(1));
    }
    return message;
  }
  if (prompt.check != nullptr) return prompt.check(record, value);
  return std::nullopt;
}

std::vector<std::string> entry_cautions(const MODE_ROW& row,
                                        const CALCULATION_RECORD& record) {
  std::vector<std::string> cautions;
  for (const PROMPT& prompt : row.prompts) {
    // The usual range for the age, where it cautions, stands for the
    // plausible range of every age.
    std::optional<std::string> caution;
    if (prompt.usual_for_age) {
      caution = age_caution(prompt, *prompt.usual_for_age, record);
    }
    if (!caution) caution = plausible_caution(prompt, record);
    if (caution) cautions.push_back(*caution);
    if (prompt.flow) {
      if (auto of_flow =
              flow_caution(prompt, *prompt.flow, record.*prompt.slot)) {
        cautions.push_back(*of_flow);
      }
    }
  }
  const std::vector<std::string> of_patient = patient_cautions(row, record);
  cautions.insert(cautions.end(), of_patient.begin(), of_patient.end());
  return cautions;
}

std::optional<std::string> inches_after_feet(const CALCULATION_RECORD& record,
                                             double inches) {
  if (record.height_ft == 0.0 && inches == 0.0) {
    return std::string(
        "A height of 0 feet 0 inches is not possible: enter the inches of "
        "the height.");
  }
  return std::nullopt;
}

std::optional<std::string> lowest_haematocrit(const CALCULATION_RECORD& record,
                                              double lowest) {
  if (lowest > record.initial_hct) {
    return "The lowest haematocrit " + format_number(lowest) +
           " % is not possible: it must be at most the initial haematocrit " +
           format_number(record.initial_hct) + " %.";
  }
  return std::nullopt;
}

std::optional<std::string> blood_loss_weight_unit(
    const CALCULATION_RECORD& record, double unit) {
  // Stored unit 0.0 is kilograms; the weight limit for pounds is the
  // weight prompt's own.
  if (unit == 0.0 && !weight_kg_limit.range.holds(record.weight_entered)) {
    return "Weight " + format_number(record.weight_entered) +
           " kilograms is not possible: the weight must be " +
           weight_kg_limit.range.text() +
           " kilograms.\r\nWas it entered in pounds?";
  }
  return std::nullopt;
}

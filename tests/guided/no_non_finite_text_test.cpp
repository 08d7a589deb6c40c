// SPDX-License-Identifier: GPL-3.0-or-later
// No text of the calculator shows "inf" or "nan": every mode, with the
// extreme values an entry may hold, in every place, gives cautions, notes,
// reports and messages whose numbers are all finite (or said in words).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "guided/mode_table.h"
#include "model/text_routines.h"
#include "resources/dialog_template.h"
#include "support/calculator.h"

namespace {

// Values that every entry reads as numbers, at the ends of their range.
constexpr std::array<const char*, 6> extremes = {
    "1e-300", "1e-299", "1e300", "1.7976931348623157e308", "4.9e-300", "0"};
// Ordinary entries, tried in turn where an extreme one is refused: choices
// first, then sizes, ages and laboratory values.
constexpr std::array<const char*, 8> ordinary = {"1",  "2",  "50",  "170",
                                                 "70", "40", "1.0", "3"};

void expect_finite_texts(const CALCULATOR& c, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_FALSE(shows_non_finite_value(c.window.log_control().text()))
      << c.window.log_control().text();
  for (const std::string& message : c.services.messages) {
    EXPECT_FALSE(shows_non_finite_value(message)) << message;
  }
  for (const std::string& caution : c.window.report_cautions()) {
    EXPECT_FALSE(shows_non_finite_value(caution)) << caution;
  }
}

// Enters value at the waiting prompt; where it is refused, the ordinary
// values in turn until one is taken. False when none is.
bool enter(CALCULATOR& c, const std::string& value) {
  const int step = c.window.step();
  c.window.set_input_line(value);
  c.application.on_command(control_id::enter);
  for (const char* other : ordinary) {
    if (c.window.step() != step) return true;
    c.window.set_input_line(other);
    c.application.on_command(control_id::enter);
  }
  return c.window.step() != step;
}

}  // namespace

TEST(no_non_finite_text, every_mode_with_extreme_entries_anywhere) {
  for (const MODE_ROW& row : mode_table()) {
    for (const char* extreme : extremes) {
      if (row.family == MODE_FAMILY::one_shot) {
        CALCULATOR c;
        c.window.set_input_line(extreme);
        c.application.on_command(row.menu_130_command);
        expect_finite_texts(c, std::string(row.slug) + " " + extreme);
        continue;
      }
      // The extreme value at every prompt at once, then at one prompt with
      // ordinary values at the others.
      for (std::size_t at = 0; at <= row.prompts.size(); ++at) {
        CALCULATOR c;
        c.application.on_command(row.menu_130_command);
        std::string entered = std::string(row.slug);
        for (std::size_t i = 0; i < row.prompts.size(); ++i) {
          const bool extreme_here = at == row.prompts.size() || at == i;
          const std::string value = extreme_here ? extreme : ordinary[2];
          entered += " " + value;
          if (!enter(c, value)) break;
        }
        expect_finite_texts(c, entered);
      }
    }
  }
}

// The case that was found: a weight in pounds over a height of 1e-300
// inches gives a body mass index beyond the range of numbers; the caution
// says in words that it is far above the usual range.
TEST(no_non_finite_text, a_body_mass_index_beyond_numbers_is_said_in_words) {
  // "No result" names the entries that gave it: it once said only "these
  // entries do not give a finite value".
  const char* const feet_inches_pounds =
      "No result: these entries (Height 0 feet, Height 1e-300 inches, Weight "
      "150 pounds) do not give a finite value.";
  struct CASE {
    const char* slug;
    std::vector<const char*> values;
    const char* reason;  // Or nullptr for a result.
  };
  const std::array<CASE, 4> cases = {{
      {"bmi-in-lb",
       {"1e-300", "150"},
       "No result: these entries (Height 1e-300 inches, Weight 150 pounds) do "
       "not give a finite value."},
      {"bmi-ft-in-lb", {"0", "1e-300", "150"}, feet_inches_pounds},
      {"bsa-ft-in-lb", {"0", "1e-300", "150"}, feet_inches_pounds},
      {"ebv-ft-in-lb", {"1", "0", "1e-300", "150"}, nullptr},
  }};
  const std::vector<std::string> caution = {
      "The body mass index of these entries is far above the usual range (12 "
      "to 70): check the height and the weight."};
  for (const CASE& test : cases) {
    SCOPED_TRACE(test.slug);
    CALCULATOR c;
    c.press(test.slug);
    for (const char* value : test.values) {
      c.window.set_input_line(value);
      c.application.on_command(control_id::enter);
    }
    EXPECT_EQ(c.services.messages.size(), 0u);
    EXPECT_EQ(c.window.report_cautions(), caution);
    if (test.reason != nullptr) {
      EXPECT_EQ(c.window.record().report_text, test.reason);
    }
  }
}

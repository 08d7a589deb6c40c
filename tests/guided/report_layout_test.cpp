// SPDX-License-Identifier: GPL-3.0-or-later
// Where a finished calculation puts what a clinician must read: its cautions
// directly under the title line, each one logical line that the views wrap
// to their own width; its notes after the result lines and its method last;
// and the words a screen reader says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "guided/guided_session.h"
#include "guided/mode_table.h"
#include "harness/window_state.h"
#include "model/number_format.h"
#include "model/text_routines.h"
#include "support/calculator.h"
#include "support/log_colours.h"

namespace {

std::vector<std::string> texts(const LOG_CONTROL& log) {
  std::vector<std::string> result;
  for (const LOG_LINE& line : log.lines()) result.push_back(line.text);
  return result;
}

// Characters, not bytes: "µ" and "²" are one each.
std::size_t width(const std::string& line) {
  std::size_t characters = 0;
  for (const char c : line) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

}  // namespace

// A body mass index of 143 (70 cm and 70 kg): the caution used to stand on
// line 17, below what the log shows, and was later hard-wrapped at 72
// characters, to be wrapped again by any narrower view.
TEST(report_layout, cautions_stand_under_the_title_line_whole) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 70 = 70 =");
  const std::vector<std::string> lines = texts(c.window.log_control());
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[1], "MODE : BMI (JAPAN) (CM , KG) ");
  EXPECT_EQ(lines[2],
            "CAUTION: The body mass index of these entries (about 143) is far "
            "above the usual range (12 to 70): was the height entered in "
            "inches or metres, or the weight in pounds?");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "BMI : 142.857 (obese level 4 zone) ");
  // The marked report lines moved down with the caution.
  EXPECT_EQ(colours(c.window.log_control()).substr(0, 6), "aacahh");
  // The same caution, for the terminal tool's warnings.
  ASSERT_EQ(c.window.report_cautions().size(), 1u);
  EXPECT_TRUE(c.window.report_cautions()[0].starts_with("The body mass index"));
}

// The terminal wraps the log's lines to its columns: every row fits, a
// number keeps its unit on its row, and a highlighted line's mark leads only
// its first row.
TEST(report_layout, the_terminal_wraps_each_line_to_its_columns) {
  CALCULATOR c;
  c.press("carboplatin-calvert 6 = 140 =");
  for (const std::size_t columns : {80u, 60u, 44u}) {
    SCOPED_TRACE(columns);
    const std::string plain = plain_log(c.window.log_control(), columns);
    const std::string marked = marked_log(c.window.log_control(), columns);
    for (const std::string& text : {plain, marked}) {
      std::size_t start = 0;
      for (std::size_t end = text.find('\n'); end != std::string::npos;
           start = end + 1, end = text.find('\n', start)) {
        const std::string row = text.substr(start, end - start);
        EXPECT_LE(width(row), columns) << row;
        // A row never ends with a number parted from its unit.
        EXPECT_FALSE(row.ends_with("125") || row.ends_with("140") ||
                     row.ends_with("1.73"))
            << row;
      }
    }
    EXPECT_NE(plain.find("125\u00A0mL/min"), std::string::npos);
  }
  // Where it fits, a line is printed as it stands, its blanks kept.
  EXPECT_NE(plain_log(c.window.log_control(), 80)
                .find("\nCarboplatin Dose : 900 (mg) \n"),
            std::string::npos);
  EXPECT_NE(marked_log(c.window.log_control(), 80)
                .find("\n> Carboplatin Dose : 900 (mg) \n"),
            std::string::npos);
}

TEST(report_layout, several_cautions_each_start_with_their_word) {
  CALCULATOR c;
  // Age 15 is below the adult population; 10 µmol/L is far below the usual
  // serum creatinine.
  c.press("egfr-ckd-epi-2021-umol 15 = 1 = 10 =");
  const std::vector<std::string> lines = texts(c.window.log_control());
  const std::string colour = colours(c.window.log_control());
  int starts = 0;
  std::size_t i = 2;
  for (; i < lines.size() && colour[i] == 'c'; ++i) {
    EXPECT_TRUE(lines[i].starts_with("CAUTION: ")) << lines[i];
    ++starts;
  }
  EXPECT_EQ(starts, static_cast<int>(c.window.report_cautions().size()));
  EXPECT_GE(starts, 1);
  EXPECT_EQ(lines.at(i), "");
  EXPECT_TRUE(lines.at(i + 1).starts_with("eGFR : ")) << lines.at(i + 1);
  EXPECT_EQ(colour.at(i + 1), 'h');
}

// Drug dosing's standing line is advice, not a caution of the entries: it
// follows the formula's report, whole, in the caution colour, before the
// entries; the method, one line, ends the report.
TEST(report_layout, a_note_follows_the_report_and_the_method_ends_it) {
  CALCULATOR c;
  c.press("drug-dosing-per-day 180 = 85 = 3.1 = 60 = 1100 = 60 = 250 = 6 =");
  const std::vector<std::string> lines = texts(c.window.log_control());
  const std::string colour = colours(c.window.log_control());
  const auto note = std::ranges::find(
      lines,
      "Use the adjusted dose at the normal interval, or the normal dose at "
      "the adjusted interval, not both.");
  ASSERT_NE(note, lines.end());
  const auto at = static_cast<std::size_t>(note - lines.begin());
  EXPECT_EQ(lines.at(at - 1), "");
  EXPECT_EQ(colour[at], 'c');
  EXPECT_EQ(lines.at(at + 1), "");
  EXPECT_EQ(lines.at(at + 2), "Height : 180 (cm) ");
  EXPECT_TRUE(lines.back().starts_with("Method: creatinine clearance"));
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(colour.back(), 'a');
  // No caution under the title line: the entries are ordinary.
  EXPECT_EQ(lines[2], "");
  // The terminal tool's warnings keep the standing line.
  EXPECT_EQ(c.window.report_cautions(),
            std::vector<std::string>{
                "Use the adjusted dose at the normal interval, or the normal "
                "dose at the adjusted interval, not both."});
}

TEST(report_layout, a_report_without_a_result_keeps_its_cautions_in_view) {
  CALCULATOR c;
  // No urine at all and a drug excreted only unchanged: no dose.
  c.press("drug-dosing-per-day 170 = 70 = 1 = 100 = 0 = 100 = 500 = 8 =");
  EXPECT_EQ(c.input(), "");
  const std::vector<std::string> lines = texts(c.window.log_control());
  const std::string colour = colours(c.window.log_control());
  std::size_t i = 2;
  while (i < lines.size() && colour[i] == 'c') ++i;
  ASSERT_LT(i + 1, lines.size());
  EXPECT_TRUE(lines[i + 1].starts_with("No result: ")) << lines[i + 1];
  EXPECT_EQ(colour[i + 1], 'h');
  EXPECT_TRUE(lines.back().find("Method: ") != std::string::npos ||
              lines[lines.size() - 2].starts_with("Method: ") ||
              lines[lines.size() - 3].starts_with("Method: "));
}

// Every guided calculation says how it computes, in a line short enough to
// be read whole; the one-shot conversions say nothing more.
TEST(report_layout, every_guided_row_names_its_method) {
  for (const MODE_ROW& row : mode_table()) {
    SCOPED_TRACE(row.slug);
    if (row.family == MODE_FAMILY::one_shot) {
      EXPECT_TRUE(row.method.empty());
      continue;
    }
    EXPECT_FALSE(row.method.empty());
    for (const std::string& line :
         wrap_text("Method: " + std::string(row.method), log_line_width)) {
      EXPECT_LE(width(line), log_line_width);
    }
  }
}

// What a screen reader hears, whatever has the focus: the line that carries
// the result with its label and unit or class, then every other result line
// of the report and a GFR category with its value, in the report's order,
// then the cautions and notes. (Once only the result's line was said: drug
// dosing never spoke its interval or clearance, the KFRE never its 2-year
// risk.)
TEST(announcements, a_finished_calculation_says_its_result_and_cautions) {
  struct CASE {
    const char* keys;
    const char* said;
  };
  const std::vector<CASE> cases = {
      {"bmi-cm-kg 200 = 100 =",
       "BMI 25, overweight zone. BMI PRIME 1, overweight zone"},
      {"bmi-japan-cm-kg 70 = 70 =",
       "BMI 142.857, obese level 4 zone. BMI PRIME 5.71429, very severely "
       "obese zone. Caution: The body mass index of "
       "these entries (about 143) is far above the usual range (12 to 70): "
       "was the height entered in inches or metres, or the weight in "
       "pounds?"},
      // The dose is the result, and it is named as such.
      {"drug-dosing-per-day 180 = 85 = 3.1 = 60 = 1100 = 60 = 250 = 6 =",
       "Adjusted drug dosage for patients 118.729. Creatinine Clearance "
       "12.486. Adjusted drug dosing interval for patients 12.6338. Use the "
       "adjusted dose at the normal interval, or the normal dose at the "
       "adjusted interval, not both."},
      {"kfre-4var-acr-mgg 60 = 1 = 30 = 300 = 1 =",
       "2-year kidney failure risk 8.6 %. 5-year kidney failure risk 24.6 %"},
      {"egfr-ckd-epi-2021-mgdl 55 = 1 = 1.2 =",
       "eGFR 71.4178 mL/min/1.73m². GFR category G2, mildly decreased"},
      // The value in mL/min is not the indexed eGFR, whose category it is.
      {"egfr-absolute-cm-kg-mgdl 60 = 1 = 170 = 70 = 1 =",
       "eGFR, not indexed 90.1325 mL/min. eGFR 86.1626 mL/min/1.73m². GFR "
       "category G2, mildly decreased"},
      {"lab-mgdl-to-umol 100 = 100 =", "RESULT 10000 µmol/L"},
      {"10 lb-to-kg", "RESULT 4.53592 Kilograms"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    EXPECT_EQ(calculator.window.announcement(), c.said);
  }
}

TEST(announcements, prompts_and_arithmetic_results_are_said_each_time) {
  CALCULATOR c;
  EXPECT_EQ(c.window.announcement_count(), 0u);
  c.press("bmi-cm-kg");
  EXPECT_EQ(c.window.announcement(), "1.Enter Height (centimeters)");
  c.press("200 =");
  EXPECT_EQ(c.window.announcement(), "2.Enter Weight (kilograms)");
  // BACK returns to the first prompt, whose line still shows the old value.
  c.press("back");
  EXPECT_EQ(c.window.announcement(), "1.Enter Height (centimeters) = 200");
  c.press("reset 5 + 3 =");
  EXPECT_EQ(c.window.announcement(), "8");
  // The same result again is a new announcement.
  const auto count = c.window.announcement_count();
  c.press("0 + 8 =");
  EXPECT_EQ(c.window.announcement(), "8");
  EXPECT_GT(c.window.announcement_count(), count);
  // Typing says nothing: the line shows what was typed.
  const auto typed = c.window.announcement_count();
  c.press("1 2 3");
  EXPECT_EQ(c.window.announcement_count(), typed);
}

namespace {

// An entry every prompt of a row takes: a choice's last entry, or a number
// inside its usual range (its hard range where it has none), rounded to one
// decimal so that its text is the one typed.
std::string ordinary_entry(const PROMPT& prompt) {
  if (!prompt.choices.empty()) {
    return format_number(prompt.choices.back().entry);
  }
  ENTRY_RANGE range{0.0, false, 100.0, true};
  if (prompt.plausible) {
    range = prompt.plausible->range;
  } else if (prompt.hard) {
    range = prompt.hard->range;
  }
  double low = range.low;
  double high = std::isfinite(range.high) ? range.high : low + 100.0;
  if (prompt.hard) {
    low = std::max(low, prompt.hard->range.low);
    high = std::min(high, prompt.hard->range.high);
  }
  high = std::min(high, low + 1000.0);
  return format_number(std::round((low + (high - low) * 0.37) * 10.0) / 10.0);
}

}  // namespace

// Every guided report names what it was computed from: each prompt's entry,
// by its quantity and unit, a choice by its label. The reports whose formula
// writes the entries in its own words show at least each value.
TEST(report_layout, every_guided_report_lists_every_entry) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.family == MODE_FAMILY::one_shot) continue;
    SCOPED_TRACE(row.slug);
    CALCULATOR c;
    c.press(std::string(row.slug));
    std::vector<std::string> entries;
    for (const PROMPT& prompt : row.prompts) {
      entries.push_back(ordinary_entry(prompt));
      c.press(entries.back() + " =");
    }
    ASSERT_EQ(c.window.step(), 1)
        << "an entry was refused: "
        << (c.services.messages.empty() ? std::string()
                                        : c.services.messages.back());
    const std::vector<std::string> lines = texts(c.window.log_control());
    // Case aside: "kilograms" and "Kilograms" name the same unit.
    const auto lower = [](std::string text) {
      for (char& letter : text) {
        letter = static_cast<char>(std::tolower(letter));
      }
      return text;
    };
    const auto shown = [&lines, &lower](const std::string& text) {
      return std::ranges::any_of(lines, [&](const std::string& line) {
        return lower(line).find(lower(text)) != std::string::npos;
      });
    };
    for (std::size_t i = 0; i < row.prompts.size(); ++i) {
      const PROMPT& prompt = row.prompts[i];
      if (!report_lists_entries_from_prompts(row)) {
        // In the formula's own words: the value, or the quantity where
        // feet and inches are joined into one height.
        const std::string named =
            prompt.choices.empty() ? std::string(prompt.quantity) + " : "
                                   : std::string(prompt.choices.back().label);
        EXPECT_TRUE(shown(entries[i]) || shown(named))
            << prompt.text << " " << entries[i];
        continue;
      }
      std::string expected = std::string(prompt.quantity) + " : ";
      if (prompt.choices.empty()) {
        expected += entries[i] + " ";
        if (!prompt.unit.empty()) {
          expected += "(" + std::string(prompt.unit) + ") ";
        }
      } else {
        expected += std::string(prompt.choices.back().label) + " ";
      }
      EXPECT_FALSE(prompt.quantity.empty()) << prompt.text;
      EXPECT_TRUE(std::ranges::find(lines, expected) != lines.end())
          << expected;
    }
  }
}

// The entries stand after the result lines and their notes and before the
// method, so that the title, the cautions, the result and its reminder keep
// their lines.
TEST(report_layout, the_entries_follow_the_result_lines) {
  CALCULATOR c;
  c.press("carboplatin-calvert 5 = 180 =");
  const std::vector<std::string> lines = texts(c.window.log_control());
  const std::string colour = colours(c.window.log_control());
  const auto at = [&lines](std::string_view start) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with(start)) return i;
    }
    return lines.size();
  };
  const std::size_t dose = at("Carboplatin Dose : ");
  const std::size_t auc = at("Target AUC : 5 (mg/mL·min) ");
  const std::size_t gfr = at("GFR : 180 (mL/min) ");
  const std::size_t reminder = at("Chemotherapy dose: check it");
  const std::size_t method = at("Method: ");
  ASSERT_LT(method, lines.size());
  EXPECT_EQ(colour[dose], 'h');
  // The reminder is read with the dose, before the entries.
  EXPECT_LT(dose, reminder);
  EXPECT_LT(reminder, auc);
  EXPECT_EQ(gfr, auc + 1);
  EXPECT_EQ(lines[auc - 1], "");
  EXPECT_LT(gfr, method);
  EXPECT_EQ(colour.substr(auc, 2), "aa");
}

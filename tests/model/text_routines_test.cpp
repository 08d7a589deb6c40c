// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_routines.h"
#include "model/number_format.h"

#include "model/json_writer.h"

#include <gtest/gtest.h>

#include <optional>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/format_number_cases.h"

TEST(format_number, prints_like_printf_g_in_the_c_locale) {
  for (const FORMAT_NUMBER_CASE& c : format_number_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_number(c.value), c.text);
  }
}

TEST(parse_number, reads_the_number_at_the_start_like_strtod) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0.0},
      {"abc", 0.0},
      {"12.5", 12.5},
      {"  7", 7.0},
      {"+3", 3.0},
      {"-3", -3.0},
      {"5.", 5.0},
      {".5", 0.5},
      {".", 0.0},
      {"1e3", 1000.0},
      {"1e", 1.0},
      {"2.54x", 2.54},
      {"12.5.3", 12.5},
      {"+-5", 0.0},
      {"0x10", 0.0},  // Only decimal numbers are read.
      {"1e+3009", std::numeric_limits<double>::infinity()},
      {"-1e+3009", -std::numeric_limits<double>::infinity()},
      {"1e-3009", 0.0},
      {"inf", std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_number(c.text), c.value);
  }
  EXPECT_TRUE(std::isnan(parse_number("nan")));
  EXPECT_TRUE(std::isnan(parse_number("-nan")));
}

TEST(parse_number, reports_where_the_number_ends) {
  EXPECT_FALSE(parse_number_prefix("").found);
  EXPECT_FALSE(parse_number_prefix("x1").found);
  const PARSED_NUMBER parsed = parse_number_prefix(" 17O");
  EXPECT_TRUE(parsed.found);
  EXPECT_EQ(parsed.value, 17.0);
  EXPECT_EQ(parsed.length, 3u);
}

// The window's toolkit switches the C library to the user's locale; a German
// locale writes and reads "2,5", which must never reach the calculator.
TEST(text_routines, ignore_the_process_locale) {
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (german == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(format_number(2.5), "2.5");
  EXPECT_EQ(parse_number("2.5"), 2.5);
  EXPECT_EQ(parse_number("2,5"), 2.0);
  EXPECT_EQ(parse_number("1e+3009"), std::numeric_limits<double>::infinity());
  std::setlocale(LC_ALL, "C");
}

TEST(replace_all, replaces_every_occurrence_from_the_left) {
  EXPECT_EQ(replace_all("QUELM MEDICAL CALCULATOR", " ", "_"),
            "QUELM_MEDICAL_CALCULATOR");
  EXPECT_EQ(replace_all("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replace_all("abc", "", "x"), "abc");
  EXPECT_EQ(replace_all("a\r\nhint\r\nb", "hint\r\n", ""), "a\r\nb");
}

TEST(utf8_sequence_length, accepts_valid_sequences_only) {
  const struct {
    std::string text;
    std::size_t length;
  } cases[] = {
      {"a", 1},
      {"\xc3\xa9", 2},          // é
      {"\xc3\xb7x", 2},         // ÷ then more text
      {"\xe2\x88\x92", 3},      // minus sign
      {"\xf0\x9f\x98\x80", 4},  // an emoji
      {"", 0},
      {"\x80", 0},              // a stray continuation byte
      {"\xc3", 0},              // cut short
      {"\xc0\xaf", 0},          // overlong "/"
      {"\xed\xa0\x80", 0},      // a surrogate
      {"\xf4\x90\x80\x80", 0},  // beyond U+10FFFF
      {"\xff", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8_sequence_length(c.text), c.length);
  }
}

TEST(quoted_text, escapes_what_could_act_on_a_terminal) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"17O", "\"17O\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\x1b[2J", "\"\\x1b[2J\""},
      {"\xc2\x9b"
       "31m",
       "\"\\u009b31m\""},  // C1 control sequence introducer
      {"\xff\xfe", "\"\\xff\\xfe\""},
      {"\xc3\xa9t\xc3\xa9", "\"\xc3\xa9t\xc3\xa9\""},  // été stays as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(quoted_text(c.text), c.quoted);
  }
  EXPECT_EQ(quoted_text(std::string(70, '9'), 60),
            "\"" + std::string(60, '9') + "...\"");
  // Never cut inside a character.
  EXPECT_EQ(quoted_text("12\xc3\xa9", 3), "\"12...\"");
}

// What the input line may hold when it is read: a number as a whole, never
// its first digits. Found by an adversarial run ("in5", "-", "2.72176e",
// "-." were read as numbers).
TEST(text_routines, whole_number_value_takes_only_a_whole_number) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"0", 0.0},
      {"170", 170.0},
      {"-3", -3.0},
      {"12.", 12.0},
      {"0.5", 0.5},
      {".5", 0.5},
      {"-0", 0.0},
      {"1e+06", 1e6},
      {"2.72176e+0", 2.72176},
      {"1E3", 1000.0},
      {"1e-310", 1e-310},  // Subnormal: a number; a guided entry refuses it.
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"-.", std::nullopt},
      {"2.72176e", std::nullopt},
      {"2.72176e+", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {"in5", std::nullopt},
      {"-in45", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"nan", std::nullopt},
      {"-nan", std::nullopt},
      {"1e+3009", std::nullopt},  // Beyond the range: infinity.
      {"1e-3009", std::nullopt},  // Below it: would read as 0.
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x10", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(whole_number_value(k.text), k.value);
  }
}

TEST(text_routines, quoted_text_escapes_bidirectional_controls) {
  const struct {
    const char* text;
    const char* quoted;
  } cases[] = {
      {"\u202e5.07", "\"\\u202e5.07\""},
      {"a\u200eb\u200fc", "\"a\\u200eb\\u200fc\""},
      {"\u202a\u202b\u202c\u202d", "\"\\u202a\\u202b\\u202c\\u202d\""},
      {"\u2066\u2067\u2068\u2069", "\"\\u2066\\u2067\\u2068\\u2069\""},
      // Neighbours that are no controls stay as they are.
      {"\u2010\u2029\u2065\u206a", "\"\u2010\u2029\u2065\u206a\""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(quoted_text(k.text), k.quoted);
  }
}

// The JSON of the state (quelm-calc --json, the page) carries a raw control
// nowhere: a direction override is escaped like the C0 and C1 controls.
TEST(text_routines, json_strings_escape_bidirectional_controls) {
  EXPECT_EQ(json_string("\u202e5.07 \u2067x\u2069"),
            "\"\\u202e5.07 \\u2067x\\u2069\"");
  EXPECT_EQ(json_string("\x1b\u0085"), "\"\\u001b\\u0085\"");
}

TEST(wrap_text, breaks_at_blanks_within_the_width) {
  struct CASE {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  const std::vector<CASE> cases = {
      {"", 10, {}},
      {"short", 10, {"short"}},
      {"exactly ten", 11, {"exactly ten"}},
      {"one two three", 7, {"one two", "three"}},
      // Blanks at a break are dropped; runs of blanks inside a line are one.
      {"one   two   three  ", 8, {"one two", "three"}},
      // Characters, not bytes: "µmol/L" is six wide.
      {"10 µmol/L is low", 9, {"10 µmol/L", "is low"}},
      // A word longer than a line is cut, never left too wide.
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"to abcdefgh", 4, {"to", "abcd", "efgh"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrap_text(c.text, c.width), c.lines);
  }
}

// A view wraps a report line at its blanks: the blanks that would part a
// number from its unit, or a comparison from its number, become no-break
// spaces; every other blank stays free.
TEST(with_units_kept, holds_a_number_to_its_unit_and_nothing_else) {
  struct CASE {
    const char* text;
    const char* kept;
  };
  const std::vector<CASE> cases = {
      {"never per 1.73 m²)", "never per 1.73\u00A0m²)"},
      {"uses 125 mL/min here", "uses 125\u00A0mL/min here"},
      {"an eGFR ≥ 30 and < 15", "an eGFR ≥\u00A030 and <\u00A015"},
      {"at 65 years.", "at 65\u00A0years."},
      {"over 100 %", "over 100\u00A0%"},
      {"10 µmol/L is low", "10\u00A0µmol/L is low"},
      // Words that only follow a number are not units.
      {"range (12 to 70): 3 times", "range (12 to 70): 3 times"},
      {"10000 ÷ molecular weight", "10000 ÷ molecular weight"},
      {"a mass (kg) and 2 or 3", "a mass (kg) and 2 or 3"},
      {"", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(with_units_kept(c.text), c.kept);
  }
}

TEST(text_routines, shows_non_finite_value_finds_inf_and_nan_as_words) {
  const struct {
    const char* text;
    bool shown;
  } cases[] = {
      {"Creatinine Clearance : inf (mL/min)", true},
      {"Interval : -inf (hours)", true},
      {"RESULT : -nan", true},
      {"x : nan\r\n", true},
      {"Adjusted dose : 51.6442 (mg)", false},
      {"Patient : Infant", false},
      {"information, nanograms", false},
      {"1e+308", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(shows_non_finite_value(k.text), k.shown);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Characters that look like digits: every decimal digit of any script is the
// digit it stands for, a decimal separator the point, a minus sign "-", and
// any other character is refused aloud, never dropped from the number. The
// same rule for a typed key, a paste and a value on the command line.
#include "model/number_characters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/keyboard_map.h"
#include "support/calculator.h"

namespace {

struct READING_CASE {
  const char* character;
  std::optional<char> reading;
  const char* what;
};

// The characters and their readings.
constexpr READING_CASE readings[] = {
    {"\u0660", '0', "ARABIC-INDIC DIGIT ZERO"},
    {"\u0667", '7', "ARABIC-INDIC DIGIT SEVEN"},
    {"\u06f0", '0', "EXTENDED ARABIC-INDIC DIGIT ZERO (Persian)"},
    {"\u06f9", '9', "EXTENDED ARABIC-INDIC DIGIT NINE (Persian)"},
    {"\uff10", '0', "FULLWIDTH DIGIT ZERO"},
    {"\uff19", '9', "FULLWIDTH DIGIT NINE"},
    {"\u0966", '0', "DEVANAGARI DIGIT ZERO"},
    {"\u09e7", '1', "BENGALI DIGIT ONE"},
    {"\u0e53", '3', "THAI DIGIT THREE"},
    {"\u07c0", '0', "NKO DIGIT ZERO"},
    {"\U0001d7d7", '9', "MATHEMATICAL BOLD DIGIT NINE"},
    {"\U0001d7ff", '9',
     "MATHEMATICAL MONOSPACE DIGIT NINE, the last run's end"},
    {"\U0001fbf9", '9', "SEGMENTED DIGIT NINE"},
    {"\u066b", '.', "ARABIC DECIMAL SEPARATOR"},
    {"\uff0e", '.', "FULLWIDTH FULL STOP"},
    {"\ufe52", '.', "SMALL FULL STOP"},
    {"\uff0c", ',', "FULLWIDTH COMMA (read as the comma is: the point)"},
    {"\ufe50", ',', "SMALL COMMA"},
    {"\u2212", '-', "MINUS SIGN"},
    {"\ufe63", '-', "SMALL HYPHEN-MINUS"},
    {"\uff0d", '-', "FULLWIDTH HYPHEN-MINUS"},
    {"7", '7', "ASCII stands for itself"},
    {"%", '%', "ASCII stands for itself"},
    // No part of a number, or with another reading.
    {"\u066c", std::nullopt, "ARABIC THOUSANDS SEPARATOR"},
    {"\u060c", std::nullopt, "ARABIC COMMA (punctuation)"},
    {"\u2013", std::nullopt, "EN DASH (a range, 5\u201310)"},
    {"\u207b", std::nullopt, "SUPERSCRIPT MINUS (an exponent's)"},
    {"\u00b2", std::nullopt, "SUPERSCRIPT TWO (a power, not a digit)"},
    {"\u00bd", std::nullopt, "VULGAR FRACTION ONE HALF"},
    {"\u2167", std::nullopt, "ROMAN NUMERAL EIGHT"},
    {"\u3002", std::nullopt, "IDEOGRAPHIC FULL STOP (a sentence's end)"},
    {"\u0665\u0665", std::nullopt, "two characters"},
    {"\xff", std::nullopt, "invalid UTF-8"},
    {"", std::nullopt, "nothing"},
};

}  // namespace

TEST(number_characters, each_character_reads_as_what_it_stands_for) {
  for (const READING_CASE& c : readings) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(number_character(c.character), c.reading);
  }
}

// The table's runs: each zero starts ten digits, and the code points just
// outside a run that is not next to another one are no digits.
TEST(number_characters, every_run_holds_ten_digits) {
  const auto digit_of = [](char32_t code) -> std::optional<char> {
    std::string text;
    if (code < 0x800) {
      text = {char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
      text = {char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)),
              char(0x80 | (code & 0x3F))};
    } else {
      text = {char(0xF0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3F)),
              char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
    }
    if (code < 0x80) text = {char(code)};
    return number_character(text);
  };
  EXPECT_EQ(decimal_digit_zeros().size(), 66u);
  for (const char32_t zero : decimal_digit_zeros()) {
    SCOPED_TRACE(static_cast<unsigned>(zero));
    for (char32_t i = 0; i < 10; ++i) {
      EXPECT_EQ(digit_of(zero + i), std::optional<char>(char('0' + i)));
    }
    if (zero > 0x80) {
      const std::optional<char> before = digit_of(zero - 1);
      EXPECT_TRUE(!before || *before == '9');
    }
  }
}

TEST(number_characters, a_text_in_ascii_keeps_what_is_no_number) {
  EXPECT_EQ(number_text_in_ascii("\u0661\u0667\u0660"), "170");
  EXPECT_EQ(number_text_in_ascii("\u06f1\u066b\u06f5"), "1.5");
  EXPECT_EQ(number_text_in_ascii("\u2212\uff13e\uff15"), "-3e5");
  EXPECT_EQ(number_text_in_ascii("1\u066c234"), "1\u066c234");
  EXPECT_EQ(number_text_in_ascii("1\xff"), "1\xff");
}

// Typed characters, one key at a time as `quelm-calc keys` types them
// (char:X), and the input line and beeps they leave. The case that was
// found: on an Arabic keyboard 1٫2 was taken as 12, a tenfold creatinine.
TEST(number_characters, typed_characters_type_what_they_stand_for) {
  const struct {
    const char* keys;
    const char* shown;
    std::size_t beeps;
  } cases[] = {
      {"ccr-male-mgdl 50 enter 70 enter char:1 char:\u066b char:2", "1.2", 0},
      {"char:\u0661 char:\u0667 char:\u0660", "170", 0},
      {"char:\u06f1 char:\u06f7 char:\u066b char:\u06f5", "17.5", 0},
      {"char:\uff11 char:\uff0e char:\uff15", "1.5", 0},
      {"char:\uff11 char:\uff0c char:\uff15", "1.5", 0},
      {"char:\u0967 char:\u0966", "10", 0},  // Devanagari.
      {"char:5 char:\u2212 char:3 char:=", "2", 0},
      {"char:5 char:\uff0d char:3 char:=", "2", 0},
      {"char:1 char:\u0667 char:0", "170", 0},  // It was "10".
      {"char:1 char:% char:0", "10", 1},
      {"char:1 char:a", "1", 1},
      {"char:1 char:\u066c char:2", "12", 1},
      {"char:1 char:\u3002 char:5", "15", 1},
      {"char:5 char:\u2013 char:3", "53", 1},  // The dash: no subtraction.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    EXPECT_EQ(calculator.input(), c.shown);
    EXPECT_EQ(calculator.services.beep_count, c.beeps);
  }
}

TEST(number_characters, a_refused_character_says_why) {
  CALCULATOR c;
  c.press("char:5");
  EXPECT_FALSE(c.window.on_key_down(0, "\u066c"));
  EXPECT_EQ(c.services.beep_reasons.list(),
            std::vector<std::string>{
                "\"\u066c\" was not typed: it is no digit, decimal point or "
                "operator."});
  // A key that types several characters types each; a refused one stops it.
  c.window.on_key_down(0, "\u0662\u0663x4");
  EXPECT_EQ(c.input(), "523");
  EXPECT_EQ(c.services.beep_count, 2u);
  // Space is no part of a number: it stays the focused button's.
  EXPECT_TRUE(c.window.on_key_down(virtual_key::space, " "));
  EXPECT_FALSE(key_acts_on_calculator(virtual_key::space, " "));
  EXPECT_TRUE(key_acts_on_calculator(0, "\u0667"));
  EXPECT_TRUE(key_acts_on_calculator(0, "%"));
  EXPECT_EQ(c.services.beep_count, 2u);
}

TEST(number_characters, pasted_characters_read_as_typed_ones) {
  const struct {
    const char* paste;
    const char* shown;  // The input line, or nullptr: refused.
  } cases[] = {
      {"\u0661\u0667\u0660", "170"},
      {"\u2212\u0663", "-3"},
      {" \u06f7\u06f0\u066b\u06f5 ", "70.5"},
      {"\uff17\uff10\uff0c\uff15", "70.5"},
      {"1\u066c234", nullptr},                      // A thousands separator.
      {"\uff11\uff0c\uff12\uff13\uff14", nullptr},  // 1,234: two readings.
      {"1\u06672", "172"},
      {"5\u2013", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paste);
    CALCULATOR calculator;
    calculator.press("9");
    calculator.window.on_paste(c.paste);
    EXPECT_EQ(calculator.input(), c.shown ? c.shown : "9");
    EXPECT_EQ(calculator.services.messages.size(), c.shown ? 0u : 1u);
  }
  CALCULATOR two_ways;
  two_ways.window.on_paste("\uff11\uff0c\uff12\uff13\uff14");
  EXPECT_EQ(two_ways.services.messages.list(),
            std::vector<std::string>{"1,234 could be 1.234 or 1234: type it "
                                     "with the decimal point."});
}

// A paste longer than any number the line takes is refused whole, with the
// message that depends on its first bytes only; blanks around a number
// within the bound are trimmed as before.
TEST(number_characters, a_paste_longer_than_any_number_is_refused) {
  const std::string long_message =
      "\"111111111111111111111111111111111111111111111111111111111111...\" "
      "was not pasted: it is longer than any number the input line takes (64 "
      "characters).";
  for (const std::string& paste :
       {std::string(65, '1'), std::string(longest_paste + 1, '1'),
        std::string(5'000'000, '1'),
        std::string(64, '1') + std::string(longest_paste, ' ')}) {
    CALCULATOR c;
    c.window.on_paste(paste);
    EXPECT_EQ(c.input(), "");
    EXPECT_EQ(c.services.messages.list(),
              std::vector<std::string>{long_message});
  }
  CALCULATOR padded;
  padded.window.on_paste(std::string(500, ' ') + std::string(64, '1') +
                         std::string(longest_paste - 564, '\n'));
  EXPECT_EQ(padded.input(), std::string(64, '1'));
  // 64 mathematical digits are 256 bytes, and a number the line takes.
  std::string wide;
  for (int i = 0; i < 64; ++i) wide += "\U0001d7cf";  // Bold one.
  CALCULATOR digits;
  digits.window.on_paste(wide);
  EXPECT_EQ(digits.input(), std::string(64, '1'));
}

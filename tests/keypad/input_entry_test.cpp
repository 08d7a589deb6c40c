// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "support/calculator.h"

TEST(input_line_editing, edits_the_text_as_typed) {
  const KEYS_CASE cases[] = {
      {".", "0."},  // A point on an empty line starts "0.".
      {". 8", "0.8"},
      {"12 .", "12."},
      {"12 . .", "12."},
      {"1.5 .", "1.5"},
      {"0 5", "05"},  // Leading zeros stay.
      {"8 +", "8"},
      {"8 + 7", "7"},  // After an operator a digit starts afresh...
      {"8 + 7 3", "73"},
      {"8 + .", "0."},  // ...and so does a point.
      {"8 + . 4", "0.4"},
      {"5 + 3 = 2", "2"},       // After a result a digit starts a new number...
      {"5 + 3 = .", "0."},      // ...and so does a point...
      {"1 / 4 = back", "0.2"},  // ...unless BACK made the result editable.
      {"1 / 4 = back 5", "0.25"},
      {"12 = 3", "3"},  // ENTER on a typed number shows it as a result.
      {"12.5 back", "12."},
      {"12.5 back back back back", ""},
      {"12.5 back back back back back", ""},
  };
  expect_input_lines(cases);
}

TEST(input_line_editing, back_on_a_typed_value_never_steps_back) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 170 = 6");
  const int step = c.window.step();
  c.press("back");
  EXPECT_EQ(c.window.step(), step);
  EXPECT_EQ(c.input(), "");
}

TEST(input_line_editing,
     reset_returns_to_the_start_state_and_keeps_the_record) {
  CALCULATOR c;
  c.press("bmi-cm-kg 200 = 100 = 5 + 3 * bmi-japan-cm-kg 170");
  c.press("reset");
  EXPECT_EQ(c.input(), "");
  EXPECT_TRUE(c.window.log_control().empty());
  EXPECT_EQ(c.window.mode(), 1);
  EXPECT_EQ(c.window.step(), 1);
  EXPECT_EQ(c.window.pending_operator(), 1);
  EXPECT_EQ(c.window.accumulator(), 0.0);
  EXPECT_FALSE(c.window.holds_operand());
  EXPECT_FALSE(c.window.result_shown());
  EXPECT_EQ(c.window.clear_on_digit(), 0);
  EXPECT_EQ(c.window.operator_lock(), 0);
  EXPECT_EQ(c.window.record().bmi, 25.0);
}

TEST(input_line_editing, appending_stops_at_64_characters_with_a_beep) {
  CALCULATOR c;
  const std::string digits(longest_input_line, '7');
  c.press(digits);
  EXPECT_EQ(c.input(), digits);
  EXPECT_EQ(c.services.beep_count, 0u);
  c.press("8 .");
  EXPECT_EQ(c.input(), digits);
  EXPECT_EQ(c.services.beep_count, 2u);
  // A digit that replaces the text is always taken.
  c.press("+ 9");
  EXPECT_EQ(c.input(), "9");
  EXPECT_EQ(c.services.beep_count, 2u);
}

TEST(input_line_editing, paste_takes_a_number_as_a_new_number) {
  const std::string longest(longest_input_line, '9');
  const struct {
    const char* before;
    std::string pasted;
    std::string shown;
  } cases[] = {
      {"", "70.5", "70.5"},
      {"", "70,5", "70.5"},       // A decimal comma becomes the point.
      {"", " \t1.2\r\n", "1.2"},  // Blanks and a line break are trimmed.
      {"", "-.5", "-0.5"},
      {"", "5.", "5."},
      {"123", "4", "4"},  // Replaces what was typed...
      {"5 +", "3", "3"},  // ...and an operator's shown result.
      {"", longest, longest},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.pasted);
    CALCULATOR c;
    c.press(k.before);
    c.window.on_paste(k.pasted);
    EXPECT_EQ(c.input(), k.shown);
    EXPECT_TRUE(c.services.messages.empty());
  }
  // Typing goes on from the pasted number.
  CALCULATOR c;
  c.window.on_paste("1,2");
  c.press("5 + 1 =");
  EXPECT_EQ(c.input(), "2.25");
}

TEST(input_line_editing, paste_refuses_anything_but_a_number) {
  const struct {
    std::string pasted;
    const char* message;
  } cases[] = {
      {"1,2,3",
       "\"1,2,3\" was not pasted: paste a number only, such as "
       "70.5, 70,5 or -3."},
      {"abc",
       "\"abc\" was not pasted: paste a number only, such as 70.5, "
       "70,5 or -3."},
      {"1e3",
       "\"1e3\" was not pasted: paste a number only, such as 70.5, "
       "70,5 or -3."},
      {"+5", nullptr},
      {"5-", nullptr},
      {".", nullptr},
      {"-", nullptr},
      {"1 2", nullptr},
      {std::string(longest_input_line + 1, '9'), nullptr},
      // A direction override would show the message reversed.
      {"\u202e5.07",
       "\"\\u202e5.07\" was not pasted: paste a number only, "
       "such as 70.5, 70,5 or -3."},
      {"\x1b[31m5",
       "\"\\x1b[31m5\" was not pasted: paste a number only, "
       "such as 70.5, 70,5 or -3."},
      {"", "There is no text to paste."},
      {" \r\n", "There is no text to paste."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.pasted);
    CALCULATOR c;
    c.press("12 +");
    c.window.on_paste(k.pasted);
    EXPECT_EQ(c.input(), "12");
    EXPECT_EQ(c.window.clear_on_digit(), 1);
    ASSERT_EQ(c.services.messages.size(), 1u);
    if (k.message != nullptr) {
      EXPECT_EQ(c.services.messages[0], k.message);
    }
  }
}

// A number copied from a record in English notation must not lose three
// orders of magnitude, nor one in a decimal-comma notation gain them.
TEST(input_line_editing, paste_refuses_a_number_that_reads_two_ways) {
  const struct {
    const char* pasted;
    const char* message;
  } cases[] = {
      {"1,234",
       "1,234 could be 1.234 or 1234: type it with the decimal point."},
      {"12,500",
       "12,500 could be 12.500 or 12500: type it with the decimal point."},
      {" -1,234\r\n",
       "-1,234 could be -1.234 or -1234: type it with the decimal point."},
      {"1,234.5",
       "1,234.5 could be 1.2345 or 1234.5: type it with the decimal point."},
      {"1.234,5",
       "1.234,5 could be 1234.5 or 1.2345: type it with the decimal point."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.pasted);
    CALCULATOR c;
    c.press("12 +");
    c.window.on_paste(k.pasted);
    EXPECT_EQ(c.input(), "12");  // The line is unchanged.
    ASSERT_EQ(c.services.messages.size(), 1u);
    EXPECT_EQ(c.services.messages[0], k.message);
  }
  // One reading only: other digit counts after the comma, and an integer
  // part of zeros, which no thousands group has.
  const KEYS_CASE taken[] = {
      {"paste:70,5", "70.5"},     {"paste:1,2345", "1.2345"},
      {"paste:1,23", "1.23"},     {"paste:0,125", "0.125"},
      {"paste:-0,125", "-0.125"}, {"paste:1.234", "1.234"}};
  expect_input_lines(taken);
  // Typed keys are unchanged: the comma key types the point.
  const KEYS_CASE typed[] = {{"1 char:, 2 3 4", "1.234"}};
  expect_input_lines(typed);
}

// The line holds a number or nothing: BACK never leaves part of a word or
// a dangling sign or exponent, and typing never makes a text that is not a
// number. Found by an adversarial run: "inf" edited to "in5" was read as 0.
TEST(input_line_editing, the_line_holds_a_number_or_nothing) {
  const KEYS_CASE cases[] = {
      {"1 / 0 = back", ""},
      {"1 / 0 = back 5", "5"},
      {"0 ln back", ""},         // "-inf".
      {"paste:-1 ln back", ""},  // "nan".
      {"1 / 0 + back", ""},      // An operator's value, not ENTER's.
      {"paste:-5 back", ""},     // A lone minus is nothing.
      {"paste:-0.5 back back", "-0"},
      {"paste:-0.5 back back back", ""},
      {"1000000 * 10 = back", "1000000"},
      {"1234567 to-lb", "2.72176e+06"},
      {"1234567 to-lb back", "2.72176e+0"},
      {"1234567 to-lb back back", "2.72176"},  // Not "2.72176e".
      {"1234567 to-lb back .", "2.72176e+0"},  // No point in an exponent.
      {"1234567 to-lb back 5", "2.72176e+05"},
  };
  expect_input_lines(cases);
  // A digit that would take an edited result beyond the range of numbers is
  // refused with a beep, like one that does not fit.
  CALCULATOR c;
  c.press("10 pow 300 = back 0 9");
  EXPECT_EQ(c.input(), "1e+300");
  EXPECT_EQ(c.services.beep_count, 1u);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/text_routines.h"

#include "app/main_window.h"
#include "support/calculator.h"

namespace {

// Each step is a key script and the input line after it, from a fresh start.
struct CHAIN {
  const char* name;
  std::vector<std::pair<const char*, const char*>> steps;
};

}  // namespace

TEST(arithmetic, chains_show_what_the_user_expects) {
  const CHAIN chains[] = {
      {"add", {{"5 + 3 =", "8"}, {"=", ""}}},
      {"running sum", {{"5 + 3 +", "8"}, {"2 =", "10"}}},
      {"division", {{"7 / 2 =", "3.5"}}},
      {"quarter", {{"1 / 4 =", "0.25"}}},
      {"two thirds", {{"2 / 3 =", "0.666667"}}},
      {"mixed", {{"10 / 4 *", "2.5"}, {"2 =", "5"}}},
      {"power", {{"2 pow 10 =", "1024"}}},
      {"cube root", {{"27 root 3 =", "3"}}},
      {"fourth root", {{"16 root 4 =", "2"}}},
      {"square root", {{"2 root 2 =", "1.41421"}}},
      {"second operator ignored", {{"5 + - 3 =", "8"}}},
      {"shown number as operand", {{"5 + =", "10"}, {"*", "10"}}},
      {"digit after a result starts a new number", {{"5 + 3 = 2", "2"}}},
      // Before the fix the digit went into the exponent: "1.23457e+063".
      {"digit after a result in exponent form",
       {{"1234567 + 0.5 =", "1.23457e+06"}, {"3", "3"}, {"+ 1 =", "4"}}},
      {"digit after an infinite result", {{"1 / 0 = 5", "5"}}},
      {"result as first operand", {{"5 + 3 = + 1 =", "9"}}},
      // Zero is an operand: before the fix a zero accumulator counted as
      // empty and these chains ended at 3, 5, 3 and 7.
      {"zero result is an operand", {{"5 - 5 *", "0"}, {"3 =", "0"}}},
      {"zero as first operand", {{"0 - 5 =", "-5"}}},
      {"zero result in a chain", {{"5 - 5 - 3 =", "-3"}}},
      {"zero times a number", {{"2 - 2 * 7 =", "0"}}},
      {"leading point", {{"8 + . 3 =", "8.3"}}},
      {"first enter after start", {{"7 =", "7"}, {"=", ""}}},
      {"beyond 32 bits", {{"50000 * 50000 =", "2500000000"}}},
      {"negative beyond 32 bits",
       {{"1 - 50001 =", "-50000"}, {"* 50000 =", "-2500000000"}}},
      {"huge whole value", {{"10 pow 20 =", "1e+20"}}},
      {"division by zero", {{"1 / 0 =", "inf"}}},
      {"root of zero index", {{"8 root 0 =", "inf"}}},
  };
  for (const CHAIN& chain : chains) {
    SCOPED_TRACE(chain.name);
    CALCULATOR c;
    for (const auto& [keys, shown] : chain.steps) {
      SCOPED_TRACE(keys);
      c.press(keys);
      EXPECT_EQ(c.input(), shown);
    }
  }
}

TEST(arithmetic, invalid_operations_show_what_printf_shows_for_nan) {
  CALCULATOR c;
  // The C library may print not-a-number with its sign: "nan" or "-nan".
  const auto is_nan_text = [](const std::string& text) {
    return text == "nan" || text == "-nan";
  };
  c.press("1 - 9 = root 2 =");
  EXPECT_TRUE(is_nan_text(c.input())) << c.input();
  c.press("reset 1 - 2 = ln");
  EXPECT_TRUE(is_nan_text(c.input())) << c.input();
}

TEST(arithmetic, enter_on_an_empty_line_does_nothing) {
  CALCULATOR c;
  c.press("5 + back =");
  EXPECT_EQ(c.input(), "");
  EXPECT_EQ(c.window.accumulator(), 5.0);
  EXPECT_EQ(c.window.pending_operator(), operation::add);
}

TEST(arithmetic, enter_after_a_result_resets_log_and_line) {
  CALCULATOR c;
  c.press("10 lb-to-kg");  // A one-shot conversion leaves a report.
  ASSERT_FALSE(c.window.log_control().empty());
  c.press("=");  // Nothing was armed since the start: takes the operand.
  EXPECT_EQ(c.window.pending_operator(), 0);
  c.press("=");
  EXPECT_EQ(c.input(), "");
  EXPECT_TRUE(c.window.log_control().empty());
}

TEST(arithmetic, logarithms_replace_the_operand) {
  const KEYS_CASE cases[] = {
      {"100 log10", "2"},
      {"1 ln", "0"},
      {"ln", ""},  // Empty line and empty accumulator: nothing.
      {"5 + back ln", "-inf"},
      {"0 + back ln", "-inf"},  // A held zero is an operand too.
      {"100 log10 5", "5"},     // The next digit starts afresh.
      {"3 + 100 log10 =", "5"},
  };
  expect_input_lines(cases);
}

TEST(arithmetic, zero_divided_by_zero_is_not_a_number) {
  CALCULATOR c;
  c.press("0 / 0 =");
  EXPECT_NE(c.input().find("nan"), std::string::npos);
}

TEST(arithmetic, operators_are_refused_inside_a_guided_entry) {
  CALCULATOR c;
  c.press("bsa-cm-kg 180 = 80");  // Body surface area, weight being typed.
  for (const char* op : {"+", "-", "*", "/", "pow", "root"}) {
    SCOPED_TRACE(op);
    c.press(op);
    EXPECT_EQ(c.services.messages.back(),
              "Finish this entry with ENTER (or BACK) before calculating.");
    EXPECT_EQ(c.input(), "80");
    EXPECT_FALSE(c.window.holds_operand());
    EXPECT_EQ(c.window.pending_operator(), operation::none);
    EXPECT_EQ(c.window.operator_lock(), 0);
  }
  EXPECT_EQ(c.services.messages.size(), 6u);
  c.press("=");
  EXPECT_EQ(c.window.record().weight_kg, 80.0);
  // Before the fix "80 +" stayed armed and the next chain gave 241.479.
  c.press("2 * 3 =");
  EXPECT_EQ(c.input(), "6");
}

TEST(arithmetic, typed_operators_are_refused_inside_a_guided_entry_too) {
  CALCULATOR c;
  c.press("bsa-cm-kg 180");
  c.window.on_key_down(0, "+");
  EXPECT_EQ(c.services.messages.size(), 1u);
  EXPECT_EQ(c.input(), "180");
}

TEST(arithmetic,
     arithmetic_armed_before_a_calculation_goes_on_with_its_result) {
  CALCULATOR c;
  c.press("5 + bmi-cm-kg 200 = 100 =");  // BMI 25.
  EXPECT_TRUE(c.services.messages.empty());
  c.press("=");
  EXPECT_EQ(c.input(), "30");
}

TEST(arithmetic, logarithms_and_quick_units_still_work_on_an_entry) {
  CALCULATOR c;
  c.press("bmi-cm-kg 100 log10");
  EXPECT_EQ(c.input(), "2");
  c.press("back 70 to-in");
  EXPECT_EQ(c.input(), "27.5591");
  EXPECT_TRUE(c.services.messages.empty());
}

TEST(arithmetic, enter_during_a_guided_calculation_never_computes) {
  CALCULATOR c;
  c.press("5 + bmi-japan-cm-kg 170 =");
  EXPECT_EQ(c.window.record().height_cm, 170.0);
  EXPECT_EQ(c.window.accumulator(), 5.0);
  EXPECT_EQ(c.window.step(), 3);
}

TEST(display_text, whole_values_print_as_integers_without_overflow) {
  EXPECT_EQ(display_text(2147483647.0), "2147483647");
  EXPECT_EQ(display_text(-2147483648.0), "-2147483648");
  EXPECT_EQ(display_text(2147483648.0), "2147483648");
  EXPECT_EQ(display_text(999999999999999.0), "999999999999999");
  EXPECT_EQ(display_text(1e15), "1e+15");
  EXPECT_EQ(display_text(-1e300 * 1e10), "-inf");
  EXPECT_EQ(display_text(0.5), "0.5");
}

// A value that is not a number ("inf", "nan") is no operand: operators,
// ENTER, logarithms and the quick units leave everything as it was and
// beep. Found by an adversarial run, where "in5" was read as 0.
TEST(arithmetic, a_line_that_is_not_a_number_is_no_operand) {
  for (const char* refused : {"+", "=", "ln", "log10", "to-kg"}) {
    SCOPED_TRACE(refused);
    CALCULATOR c;
    c.press("7 + 0 ln");  // "-inf", with 7 held for the addition.
    ASSERT_EQ(c.input(), "-inf");
    const std::string accumulator = std::to_string(c.window.accumulator());
    c.press(refused);
    EXPECT_EQ(c.input(), "-inf");
    EXPECT_EQ(c.services.beep_count, 1u);
    EXPECT_EQ(std::to_string(c.window.accumulator()), accumulator);
  }
  // After BACK the line is empty and arithmetic goes on from a new number.
  CALCULATOR c;
  c.press("1 / 0 = back 5 + 3 =");
  EXPECT_EQ(c.input(), "8");
}

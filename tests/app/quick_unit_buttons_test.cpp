// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/calculator.h"

TEST(quick_units, convert_the_input_line_only) {
  const KEYS_CASE cases[] = {
      {"1 to-cm", "2.54"},
      {"2.54 to-in", "1"},
      {"254 to-in", "100"},
      {"1 to-kg", "0.453592"},
      {"0.453592 to-lb", "1"},
      {"1 to-lb", "2.20462"},
      // The six-digit text, not the exact value, is converted back.
      {"1 to-lb to-kg", "0.999998"},
      {"to-cm", ""},
      // The converted number is a result: a digit starts a new number (it
      // was appended before the fix, giving 2.545), and BACK makes it
      // editable.
      {"1 to-cm 5", "5"},
      {"1 to-cm back 3", "2.53"},
      {"5 + 2 to-cm =", "10.08"},
  };
  expect_input_lines(cases);
}

TEST(quick_units, change_no_state_field_but_the_result_flag) {
  CALCULATOR c;
  c.press("5 + 2");
  c.press("to-kg");
  EXPECT_EQ(c.window.accumulator(), 5.0);
  EXPECT_EQ(c.window.pending_operator(), 2);
  EXPECT_EQ(c.window.clear_on_digit(), 0);
  EXPECT_EQ(c.window.operator_lock(), 0);
  EXPECT_TRUE(c.window.result_shown());
  EXPECT_TRUE(c.window.log_control().empty());
}

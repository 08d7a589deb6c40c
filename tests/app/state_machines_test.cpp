// SPDX-License-Identifier: GPL-3.0-or-later
// The window's three machines on their own and together: the input entry,
// the arithmetic chain and the guided session keep their invariants after
// every event, and none of them (nor the window) can be copied.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "app/main_window.h"
#include "harness/key_tokens.h"
#include "support/calculator.h"

static_assert(!std::is_copy_constructible_v<INPUT_ENTRY> &&
              !std::is_move_constructible_v<INPUT_ENTRY>);
static_assert(!std::is_copy_constructible_v<ARITHMETIC_CHAIN> &&
              !std::is_move_assignable_v<ARITHMETIC_CHAIN>);
static_assert(!std::is_copy_constructible_v<GUIDED_SESSION> &&
              !std::is_move_assignable_v<GUIDED_SESSION>);
static_assert(
    !std::is_copy_constructible_v<QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW> &&
    !std::is_move_constructible_v<QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW>);

TEST(input_entry, typing_rules_and_flags) {
  INPUT_ENTRY entry;
  EXPECT_EQ(entry.type_point(), TYPED::taken);
  EXPECT_EQ(entry.text(), "0.");
  EXPECT_EQ(entry.type_point(), TYPED::ignored);  // A second point.
  EXPECT_EQ(entry.type_digit(5), TYPED::taken);
  EXPECT_EQ(entry.text(), "0.5");
  entry.operator_taken();
  EXPECT_EQ(entry.operator_lock(), 1);
  EXPECT_EQ(entry.type_digit(7), TYPED::taken);  // A new number.
  EXPECT_EQ(entry.text(), "7");
  EXPECT_EQ(entry.operator_lock(), 0);
  entry.show_result("1e+300");
  entry.back();  // The result becomes editable.
  EXPECT_EQ(entry.text(), "1e+30");
  EXPECT_EQ(entry.type_digit(0), TYPED::taken);
  EXPECT_EQ(entry.text(), "1e+300");
  EXPECT_EQ(entry.type_digit(9), TYPED::refused);  // Beyond any double.
  EXPECT_EQ(entry.text(), "1e+300");
  EXPECT_EQ(entry.broken_invariant(), "");
}

TEST(input_entry, invariant_holds_after_each_operation) {
  // Each row: the operations on a fresh entry, then the text they leave.
  const struct {
    const char* name;
    void (*run)(INPUT_ENTRY&);
    const char* text;
  } cases[] = {
      {"paste then back",
       [](INPUT_ENTRY& e) {
         (void)e.paste(" -.5 ");
         e.back();
       },
       "-0."},
      {"refused paste keeps the line",
       [](INPUT_ENTRY& e) {
         (void)e.type_digit(4);
         EXPECT_TRUE(e.paste("1,234").has_value());
       },
       "4"},
      {"logarithm result, then a digit",
       [](INPUT_ENTRY& e) {
         e.show_logarithm("nan");
         (void)e.type_digit(3);
       },
       "3"},
      {"infinity shown, BACK empties it",
       [](INPUT_ENTRY& e) {
         e.show_value("inf");
         e.operator_taken();
         e.back();
       },
       ""},
      {"abandon",
       [](INPUT_ENTRY& e) {
         (void)e.type_digit(8);
         e.abandon();
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    INPUT_ENTRY entry;
    c.run(entry);
    EXPECT_EQ(entry.text(), c.text);
    EXPECT_EQ(entry.broken_invariant(), "");
  }
}

TEST(input_entry, invariant_names_a_line_that_is_no_number) {
  // Only place() can put such text in the line; the check sees it.
  INPUT_ENTRY entry;
  entry.place("12\r\n");
  EXPECT_NE(entry.broken_invariant(), "");
  entry.place("1-2");
  EXPECT_NE(entry.broken_invariant(), "");
  entry.place("-12.5");
  EXPECT_EQ(entry.broken_invariant(), "");
}

TEST(arithmetic_chain, applies_the_armed_operation_and_ends) {
  const struct {
    int op;
    double first, second;
    double shown;
  } cases[] = {
      {operation::add, 12, 3, 15},      {operation::subtract, 12, 3, 9},
      {operation::multiply, 12, 3, 36}, {operation::divide, 12, 3, 4},
      {operation::power, 2, 10, 1024},  {operation::root, 27, 3, 3},
      {operation::add, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    ARITHMETIC_CHAIN chain;
    chain.start();
    EXPECT_EQ(chain.take_operator(c.op, c.first), std::nullopt);
    EXPECT_TRUE(chain.holds_operand());
    const std::optional<double> shown = chain.enter(c.second);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(*shown, c.shown, 1e-12);
    EXPECT_TRUE(chain.ended());
    EXPECT_FALSE(chain.holds_operand());
    EXPECT_EQ(chain.broken_invariant(), "");
  }
}

TEST(arithmetic_chain, an_operator_applies_the_one_armed_before_it) {
  ARITHMETIC_CHAIN chain;
  chain.start();
  EXPECT_EQ(chain.take_operator(operation::add, 5), std::nullopt);
  EXPECT_EQ(chain.take_operator(operation::multiply, 3), 8.0);  // 5 + 3.
  EXPECT_EQ(chain.enter(2), 16.0);                              // 8 × 2.
  EXPECT_EQ(chain.enter(7), std::nullopt);  // No operand held: nothing shown.
  chain.reset();
  EXPECT_EQ(chain.pending_operator(), operation::none);
  EXPECT_EQ(chain.broken_invariant(), "");
}

TEST(window_machines, invariants_hold_after_every_event) {
  // Scripts through all three machines: guided entries taken and refused,
  // BACK through the prompts, a conversion in place, operators refused
  // inside an entry, logarithms, pastes and RESET.
  const char* scripts[] = {
      "bmi-cm-kg 170 = 65 =",
      "5 + 3 * bmi-japan-cm-kg 170 = back back 180 = 0 = 70 =",
      "gfr-male-other-mgdl 40 = back 40 = 1.1 = reset 12 /",
      "lab-mgdl-to-umol 113 = back back 1 = 2 =",
      "bmi-in-lb 70 = to-kg char:+ 150 = 2 ln log10 =",
      "abl 1 = 2 = 70 = 40 = 30 = paste:70,5 paste:1,234 kg-to-lb back",
      "drug-dosing-per-hour 50 = 1 = 70 = 1.2 = 100 = 10 = 5 = 2 =",
      "9 9 . 5 pow 400 = = 3 root 0 = esc end",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    CALCULATOR c;
    const KEY_SCRIPT parsed = parse_key_script(script);
    ASSERT_EQ(parsed.error, "");
    for (const EVENT& event : parsed.events) {
      send_event(c, event);
      ASSERT_EQ(c.window.broken_invariant(), "") << describe(event);
    }
  }
}

TEST(window_machines, the_row_of_a_waiting_mode_is_kept_until_it_ends) {
  CALCULATOR c;
  c.press("bmi-ft-in-lb");
  EXPECT_EQ(c.window.mode(), 3);
  EXPECT_NE(c.window.step(), idle_step);
  c.press("5 = 7 = 150 =");
  EXPECT_EQ(c.window.mode(), idle_mode);
  EXPECT_EQ(c.window.step(), idle_step);
  EXPECT_FALSE(c.input().empty());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh calculator for a test: the headless calculator of the harness.
// press() feeds a script of the same tokens as `quelm-calc keys`: numbers
// typed key by key, the buttons by name, calculations by slug, cmd:N.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "harness/headless_calculator.h"
#include "harness/key_tokens.h"

struct CALCULATOR : HEADLESS_CALCULATOR {
  CALCULATOR() : HEADLESS_CALCULATOR("https://pages.test/") {}

  CALCULATOR& press(std::string_view script) {
    const KEY_SCRIPT parsed = parse_key_script(script);
    if (!parsed.error.empty()) throw std::invalid_argument(parsed.error);
    run_key_script(*this, parsed.events);
    return *this;
  }

  const std::string& input() const { return window.input_line(); }
};

// A whole calculation written as a slug and its values, "ccr-male-mgdl 22
// 115 0.8": the slug chooses it, each value is typed and entered. Checks
// that it finished.
inline void run_calculation(CALCULATOR& c, std::string_view calculation) {
  std::string script;
  bool first = true;
  for (std::size_t at = 0; at <= calculation.size();) {
    const std::size_t end =
        std::min(calculation.find(' ', at), calculation.size());
    script +=
        std::string(calculation.substr(at, end - at)) + (first ? " " : " = ");
    first = false;
    at = end + 1;
  }
  c.press(script);
  EXPECT_EQ(c.window.step(), 1) << "the calculation did not finish";
}

// A key script from a fresh start and the input line it leaves.
struct KEYS_CASE {
  const char* keys;
  const char* shown;
};

// Runs every case on a fresh calculator and checks its input line.
inline void expect_input_lines(std::span<const KEYS_CASE> cases) {
  for (const KEYS_CASE& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    EXPECT_EQ(calculator.input(), c.shown);
  }
}

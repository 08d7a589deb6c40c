// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch texts of one calculation: created by the guided engine, handed to
// the formula with the record, and discarded when the calculation is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FORMULA_CONTEXT {
  std::string
      category_text;  // First classification: BMI or Kaup zone, GFR stage.
  std::string category_text_2;  // Second classification: BMI prime zone.
  // Cautions about the result, shown with the cautions of the entries under
  // the report's title line.
  std::vector<std::string> cautions;
  // Advice that holds whatever the entries (drug dosing's choice between the
  // dose and the interval): shown after the report, in the caution colour.
  std::vector<std::string> notes;
  // The method line, where it depends on the entries (the KFRE's region);
  // empty for the mode's own.
  std::string_view method;
  // Why the entries give no result, when they give none; the report then
  // says so instead of showing a number.
  std::string no_result;
};

// What a formula returns: the result it shows on the input line, or nothing
// when its report stands without one (the input line is then left empty) or
// when it gives no result (FORMULA_CONTEXT::no_result says why).
using FORMULA_RESULT = std::optional<double>;

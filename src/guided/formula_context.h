// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch texts of one calculation: created by formula_dispatch, handed to the
// formula, and discarded when the step routine returns.
#pragma once

#include <string>
#include <vector>

struct FORMULA_CONTEXT {
  std::string
      category_text;  // First classification: BMI or Kaup zone, GFR stage.
  std::string category_text_2;  // Second classification: BMI prime zone.
  std::string line_break = "\r\n";
  // Cautions about the result, shown with the cautions of the entries under
  // the report's title line.
  std::vector<std::string> cautions;
  // Advice that holds whatever the entries (drug dosing's choice between the
  // dose and the interval): shown after the report, in the caution colour.
  std::vector<std::string> notes;
  // Why the entries give no result, when they give none; the report then
  // says so instead of showing a number.
  std::string no_result;
};

struct CALCULATION_RECORD;
struct MODE_ROW;

// Every formula has this shape: it takes its family's parameters from the
// mode's row, reads its input slots, writes its result slots, and sets
// result_text and report_text.
using FORMULA = void (*)(const MODE_ROW& row, FORMULA_CONTEXT& context,
                         CALCULATION_RECORD& record);

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the formula of one calculation, named by its slug, on a record, as the
// guided engine does at the end of the calculation.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "guided/formula_dispatch.h"
#include "guided/mode_table.h"

// Returns what the formula returned.
inline FORMULA_RESULT run_formula(std::string_view slug,
                                  FORMULA_CONTEXT& context,
                                  CALCULATION_RECORD& record) {
  const MODE_ROW* row = find_mode_by_slug(slug);
  if (row == nullptr) {
    throw std::invalid_argument("no calculation " + std::string(slug));
  }
  FORMULA_OUTCOME outcome = formula_dispatch(*row, record);
  context = std::move(outcome.context);
  return outcome.result;
}

// The record and the context of a calculation run on entries written into a
// fresh record.
struct FORMULA_RUN {
  CALCULATION_RECORD record;
  FORMULA_CONTEXT context;
};

template <typename ENTRIES>
FORMULA_RUN run_on_entries(std::string_view slug, ENTRIES write_entries) {
  FORMULA_RUN result;
  write_entries(result.record);
  run_formula(slug, result.context, result.record);
  return result;
}

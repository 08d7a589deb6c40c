// SPDX-License-Identifier: GPL-3.0-or-later
// The whole mode table as one constant array: the groups joined in menu
// order, the MODE popups from body size to the next steps, then the
// conversions. Only mode_table.cpp and the table's tests include it; the rest
// of the program reads the table through mode_table().
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "guided/mode_table.h"
#include "guided/modes/body_size.h"
#include "guided/modes/clearance_and_mdrd.h"
#include "guided/modes/conversions.h"
#include "guided/modes/kidney_function.h"
#include "guided/modes/risk_and_dosing.h"

namespace modes {

template <std::size_t... sizes>
constexpr std::array<MODE_ROW, (sizes + ...)> joined_rows(
    const std::array<MODE_ROW, sizes>&... groups) {
  std::array<MODE_ROW, (sizes + ...)> rows{};
  std::size_t at = 0;
  for (std::span<const MODE_ROW> group :
       {std::span<const MODE_ROW>(groups)...}) {
    for (const MODE_ROW& row : group) rows[at++] = row;
  }
  return rows;
}

inline constexpr auto mode_rows = joined_rows(
    body_size_rows(), clearance_and_mdrd_rows(), kidney_function_rows(),
    risk_and_dosing_rows(), conversions_rows());

}  // namespace modes

// SPDX-License-Identifier: GPL-3.0-or-later
// The four quick unit buttons convert the input line at once. Each is the
// conversion of a one-shot mode, applied in place. The converted number is a
// result: typing next starts a new number.
#include <optional>
#include <string_view>
#include <variant>

#include "app/main_window.h"
#include "guided/mode_table.h"
#include "model/number_format.h"
#include "model/text_routines.h"

namespace {

std::string_view conversion_slug(QUICK_UNIT conversion) {
  switch (conversion) {
    case QUICK_UNIT::to_cm:
      return "in-to-cm";
    case QUICK_UNIT::to_kg:
      return "lb-to-kg";
    case QUICK_UNIT::to_pounds:
      return "kg-to-lb";
    case QUICK_UNIT::to_inches:
      return "cm-to-in";
  }
  return {};
}

}  // namespace

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_quick_unit(
    QUICK_UNIT conversion) {
  if (entry_.text().empty()) return;
  const std::optional<double> value = operand();
  if (!value) return;
  const MODE_ROW& row = required_mode(conversion_slug(conversion));
  show_result(
      format_number(convert(std::get<CONVERSION_PARAMETERS>(row.parameters),
                            *value, session_.record().molecular_weight)));
}

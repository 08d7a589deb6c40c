// SPDX-License-Identifier: GPL-3.0-or-later
// The immediate-execution calculator: operators apply the operation armed
// before them and arm their own; ENTER applies the armed one and ends the
// chain. Whether the accumulator holds an operand is a state of its own, so
// that zero is an operand like any other. While a guided calculation waits
// for an entry the operators are refused: the entry is not an operand.
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/fixed_texts.h"
#include "app/main_window.h"
#include "app/text_routines.h"

namespace {

// Applies an operation to the accumulator a and the operand y.
double apply(int code, double a, double y) {
  switch (code) {
    case operation::add:
      return y + a;
    case operation::subtract:
      return a - y;
    case operation::multiply:
      return y * a;
    case operation::divide:
      return a / y;
    case operation::power:
      return std::pow(a, y);
    case operation::root:
      return std::pow(a, 1 / y);
    default:
      return a;
  }
}

}  // namespace

std::optional<double> QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::operand() {
  // An empty line is the operand 0, as it always was; text that is not a
  // number as a whole ("inf", "-", "2.72176e") is no operand at all.
  if (input_line.empty()) return 0.0;
  const std::optional<double> value = whole_number_value(input_line);
  if (!value) services.beep();
  return value;
}

std::string display_text(double value) {
  if (std::ceil(value) != std::floor(value)) return format_number(value);
  // A whole value shows as an integer. One beyond the 32-bit range shows all
  // its digits while they are exact enough to mean something, and "%g"
  // beyond that; an infinity shows as "%g" prints it.
  constexpr double int_limit = 2147483647.0;
  if (std::fabs(value) <= int_limit) {
    return format_integer(static_cast<int>(value));
  }
  if (std::isfinite(value) && std::fabs(value) < 1e15) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  return format_number(value);
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::show_computed(double value) {
  input_line = display_text(value);
  announce(input_line);
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::show_result(std::string text) {
  input_line = std::move(text);
  result_shown = true;
  announce(input_line);
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::announce(std::string text) {
  if (text.empty()) return;
  announcement = std::move(text);
  ++announcement_count;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_operator(int op) {
  // An operator inside a guided entry would take the entry as its operand and
  // leave arithmetic armed behind the calculation. The arithmetic armed
  // before the calculation started stays armed and goes on with its result.
  if (step != idle_step) {
    services.show_message(fixed_text::finish_entry_first_text);
    return;
  }
  // A second operator before the next digit or point is ignored.
  if (operator_lock != 0) return;
  const std::optional<double> operand_value = operand();
  if (!operand_value) return;
  operator_lock = 1;
  const double y = *operand_value;
  if (!holds_operand) {
    accumulator = y;
    holds_operand = true;
  } else {
    accumulator =
        apply(operation::is_armed(pending_operator) ? pending_operator : op,
              accumulator, y);
    show_computed(accumulator);
  }
  clear_on_digit = 1;
  result_shown = false;
  pending_operator = op;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_enter() {
  if (input_line.empty()) return;
  if (step != idle_step) {
    step_routine();
    return;
  }
  if (pending_operator == operation::none_after_result) {
    reset_calculator();
    return;
  }
  const std::optional<double> operand_value = operand();
  if (!operand_value) return;
  const double y = *operand_value;
  if (!holds_operand) {
    accumulator = y;
  } else {
    if (operation::is_armed(pending_operator)) {
      accumulator = apply(pending_operator, accumulator, y);
    }
    show_computed(accumulator);
  }
  accumulator = 0.0;
  holds_operand = false;
  // The result, or the number just confirmed, is shown: typing next starts a
  // new number.
  result_shown = true;
  clear_on_digit = 0;
  mode = idle_mode;
  pending_operator = operation::none_after_result;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_log(LOGARITHM kind) {
  if (!holds_operand && input_line.empty()) return;
  const std::optional<double> operand_value = operand();
  if (!operand_value) return;
  const double y = *operand_value;
  const double r = kind == LOGARITHM::natural ? std::log(y) : std::log10(y);
  show_result(format_number(r));  // Always "%g", also for whole results.
  clear_on_digit = 1;
}

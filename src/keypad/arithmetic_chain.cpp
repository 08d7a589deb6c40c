// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/arithmetic_chain.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "model/number_format.h"
#include "model/text_routines.h"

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

void ARITHMETIC_CHAIN::check() const {
  assert(broken_invariant().empty());
}

std::string ARITHMETIC_CHAIN::broken_invariant() const {
  if (pending_operator_ != operation::none_after_result &&
      pending_operator_ != operation::none &&
      !operation::is_armed(pending_operator_)) {
    return "pending_operator is " + std::to_string(pending_operator_) +
           ", no operation's code";
  }
  // The plain zero that ENTER and RESET leave, not -0.
  if (!holds_operand_ && (accumulator_ != 0.0 || std::signbit(accumulator_))) {
    return "the accumulator holds " + format_number(accumulator_) +
           " without an operand";
  }
  return {};
}

void ARITHMETIC_CHAIN::start() {
  pending_operator_ = operation::none;
  check();
}

std::optional<double> ARITHMETIC_CHAIN::take_operator(int op, double y) {
  std::optional<double> shown;
  if (!holds_operand_) {
    accumulator_ = y;
    holds_operand_ = true;
  } else {
    accumulator_ =
        apply(operation::is_armed(pending_operator_) ? pending_operator_ : op,
              accumulator_, y);
    shown = accumulator_;
  }
  pending_operator_ = op;
  check();
  return shown;
}

std::optional<double> ARITHMETIC_CHAIN::enter(double y) {
  std::optional<double> shown;
  if (holds_operand_) {
    if (operation::is_armed(pending_operator_)) {
      accumulator_ = apply(pending_operator_, accumulator_, y);
    }
    shown = accumulator_;
  }
  accumulator_ = 0.0;
  holds_operand_ = false;
  pending_operator_ = operation::none_after_result;
  check();
  return shown;
}

void ARITHMETIC_CHAIN::reset() {
  pending_operator_ = operation::none;
  accumulator_ = 0.0;
  holds_operand_ = false;
  check();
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic chain of the immediate-execution calculator: the armed
// operation and the accumulator. Operators apply the operation armed before
// them and arm their own; ENTER applies the armed one and ends the chain.
// Whether the accumulator holds an operand is a state of its own, so that
// zero is an operand like any other. It reads no input line and shows
// nothing: the window hands it operands and shows what it returns.
#pragma once

#include <optional>
#include <string>

// Codes of pending_operator.
namespace operation {
inline constexpr int none_after_result = 0;  // The next ENTER resets.
inline constexpr int none = 1;  // Nothing armed since start or reset.
inline constexpr int add = 2;
inline constexpr int subtract = 3;
inline constexpr int multiply = 4;
inline constexpr int divide = 5;
inline constexpr int power = 8;
inline constexpr int root = 9;

// Whether a code arms an arithmetic operation (not one of the two "none"s).
constexpr bool is_armed(int code) {
  return code == add || code == subtract || code == multiply ||
         code == divide || code == power || code == root;
}
}  // namespace operation

class ARITHMETIC_CHAIN {
 public:
  ARITHMETIC_CHAIN() = default;
  ARITHMETIC_CHAIN(const ARITHMETIC_CHAIN&) = delete;
  ARITHMETIC_CHAIN& operator=(const ARITHMETIC_CHAIN&) = delete;

  // The whole state, kept by the undo of an erasing command and put back
  // by it.
  struct SAVED {
    int pending_operator;
    double accumulator;
    bool holds_operand;
  };
  SAVED saved() const {
    return {pending_operator_, accumulator_, holds_operand_};
  }
  void restore(const SAVED& state) {
    pending_operator_ = state.pending_operator;
    accumulator_ = state.accumulator;
    holds_operand_ = state.holds_operand;
  }

  int pending_operator() const { return pending_operator_; }
  double accumulator() const { return accumulator_; }
  bool holds_operand() const { return holds_operand_; }
  // Whether the next ENTER resets the calculator: a chain has just ended.
  bool ended() const {
    return pending_operator_ == operation::none_after_result;
  }

  // The start of the window: nothing armed.
  void start();
  // An operator with its operand. Returns the value to show when the
  // operator applied an operation (the accumulator held an operand).
  std::optional<double> take_operator(int op, double operand);
  // ENTER with its operand: applies the armed operation and ends the chain.
  // Returns the value to show, as take_operator.
  std::optional<double> enter(double operand);
  // RESET: nothing armed, no operand held.
  void reset();
  // A guided calculation's BACK that ends the chain, as a result does.
  void end_chain() { pending_operator_ = operation::none_after_result; }

  // What is wrong with the state, or empty when it holds: the code is one of
  // operation's, and an accumulator without an operand is 0.
  std::string broken_invariant() const;

 private:
  void check() const;

  int pending_operator_ = operation::none_after_result;
  double accumulator_ = 0.0;
  bool holds_operand_ = false;
};

// The arithmetic display rule: a whole value as an integer, any other with
// "%g".
std::string display_text(double value);

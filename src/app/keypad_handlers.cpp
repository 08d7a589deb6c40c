// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's handlers: a key (through the keyboard map), digits, the point,
// BACK, RESET, paste, operators, ENTER and logarithms. Each hands the input
// line to the machine it concerns and shows what comes back: the input entry
// edits the line, the arithmetic chain computes, and a guided calculation that
// waits takes ENTER and BACK.
#include <cmath>
#include <optional>

#include "app/main_window.h"
#include "guided/announcement.h"
#include "input/keyboard_map.h"
#include "keypad/keypad_texts.h"
#include "model/number_format.h"
#include "model/text_routines.h"

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_key_down(int key,
                                                       std::string_view text,
                                                       KEY_CONTEXT context) {
  if (!key_acts_on_calculator(key, text, context)) return true;
  // The handlers see whether the press repeats a held key for as long as
  // it runs.
  key_press_ = context.press;
  struct FRESH_AFTER {
    KEY_PRESS& press;
    ~FRESH_AFTER() { press = KEY_PRESS::fresh; }
  } fresh_after{key_press_};
  if (is_printable_text(text)) {
    // Typing: the text decides, whatever key and layout typed it, one
    // character after another. A character that is no digit, point or
    // operator of any script is refused aloud, never dropped.
    if (is_blank_text(text)) return true;
    ACTION action = ACTION::none;
    for (std::size_t i = 0; i < text.size();) {
      const std::string_view character =
          text.substr(i, utf8_sequence_length(text.substr(i)));
      const ACTION_ROW* row = find_action_by_typed_character(character);
      if (row == nullptr) {
        services_.beep(quoted_text(character) +
                       std::string(fixed_text::character_refused_text));
        return false;
      }
      action = row->action;
      perform(action);
      i += character.size();
    }
    return followed_by_default_handling(action);
  }
  const std::optional<ACTION> action = key_action(key, text);
  if (!action) return true;
  perform(*action);
  return followed_by_default_handling(*action);
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_digit(int digit) {
  if (entry_.type_digit(digit) == TYPED::refused) services_.beep({});
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_point() {
  if (entry_.type_point() == TYPED::refused) services_.beep({});
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_back() {
  if (entry_.text().empty()) {
    // On an empty line BACK belongs to the guided calculation.
    guided_step_back();
    return;
  }
  entry_.back();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::reset_calculator() {
  keep_undo_point();
  abandon_calculation();
  chain_.reset();
  entry_.reset();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_paste(std::string_view text) {
  if (const auto refusal = entry_.paste(text)) services_.show_message(*refusal);
}

std::optional<double> QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::operand() {
  // An empty line is the operand 0, as it always was; text that is not a
  // number as a whole ("inf", "-", "2.72176e") is no operand at all.
  if (entry_.text().empty()) return 0.0;
  const std::optional<double> value = whole_number_value(entry_.text());
  if (!value) services_.beep({});
  return value;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::show_result(std::string text) {
  entry_.show_result(std::move(text));
  announce(entry_.text());
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::announce(std::string text) {
  if (text.empty()) return;
  // A result that is not finite is said in words, never spelt out.
  announcement_ = spoken_number(std::move(text));
  ++announcement_count_;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_operator(int op) {
  // An operator inside a guided entry would take the entry as its operand and
  // leave arithmetic armed behind the calculation. The arithmetic armed
  // before the calculation started stays armed and goes on with its result.
  if (session_.waiting()) {
    services_.show_message(fixed_text::finish_entry_first_text);
    return;
  }
  if (entry_.operator_lock() != 0) return;
  const std::optional<double> y = operand();
  if (!y) return;
  if (const std::optional<double> value = chain_.take_operator(op, *y)) {
    entry_.show_value(display_text(*value));
    announce(entry_.text());
  }
  entry_.operator_taken();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_enter() {
  if (entry_.text().empty()) return;
  if (session_.waiting()) {
    step_routine();
    return;
  }
  if (chain_.ended()) {
    // ENTER held on the last entry of a calculation would erase its report
    // at the first repeat: only a fresh press starts afresh.
    if (key_press_ == KEY_PRESS::repeated) return;
    reset_calculator();
    return;
  }
  const std::optional<double> y = operand();
  if (!y) return;
  if (const std::optional<double> value = chain_.enter(*y)) {
    entry_.show_value(display_text(*value));
    announce(entry_.text());
  }
  entry_.chain_ended();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_log(LOGARITHM kind) {
  if (!chain_.holds_operand() && entry_.text().empty()) return;
  const std::optional<double> y = operand();
  if (!y) return;
  const double r = kind == LOGARITHM::natural ? std::log(*y) : std::log10(*y);
  // Always "%g", also for whole results.
  entry_.show_logarithm(format_number(r));
  announce(entry_.text());
}

QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::UNDO_POINT
QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::current_state() const {
  return {entry_.saved(), chain_.saved(), session_.saved(),
          log_control_.lines()};
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::keep_undo_point() {
  if (entry_.text().empty() && log_control_.empty()) return;
  undo_point_ = current_state();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::undo() {
  if (!undo_point_) {
    services_.beep({});
    return;
  }
  UNDO_POINT replaced = current_state();
  entry_.restore(undo_point_->entry);
  chain_.restore(undo_point_->chain);
  session_.restore(undo_point_->session);
  log_control_.set_lines(undo_point_->log);
  undo_point_ = std::move(replaced);
  // Said as after the event that left this state: the prompt that waits,
  // or what the input line shows.
  announce(session_.waiting() ? highlighted_line(log_control_) : entry_.text());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The guided calculations' handlers: the selection of a mode, ENTER and BACK
// while a calculation waits. The guided session takes the input line's text
// and writes the log; these handlers show on the input line what it returns
// and end the arithmetic chain where it says so.
#include "app/main_window.h"
#include "guided/mode_table.h"

GUIDED_VIEW QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::guided_view() {
  return {log_control_, output_log_, services_};
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::show(GUIDED_OUTCOME outcome) {
  switch (outcome.line) {
    case LINE_AFTER::keep:
      break;
    case LINE_AFTER::clear:
      entry_.clear();
      break;
    case LINE_AFTER::result:
      show_result(std::move(outcome.result));
      break;
    case LINE_AFTER::edit:
      entry_.edit(std::move(outcome.result));
      break;
    case LINE_AFTER::propose:
      entry_.propose(std::move(outcome.result));
      break;
  }
  announce(std::move(outcome.announcement));
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::select_mode(int mode_number) {
  const MODE_ROW* row = find_mode(mode_number);
  if (row == nullptr) return;
  // A new calculation or a conversion's report replaces what the log shows.
  keep_undo_point();
  if (row->family == MODE_FAMILY::one_shot) {
    show(session_.convert(*row, entry_.text(), guided_view()));
    return;
  }
  // A restarting handler abandons any pending calculation. The direct
  // handlers do the same while a calculation is pending, so that a
  // calculation can never be left waiting on another mode's step codes; on
  // an idle window the start clears the input line and replaces the whole
  // log itself.
  if (!row->direct_selection || session_.waiting()) abandon_calculation();
  show(session_.start(*row, guided_view()));
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::step_routine() {
  show(session_.enter(entry_.text(), guided_view()));
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::guided_step_back() {
  if (!session_.waiting()) return;
  GUIDED_OUTCOME outcome = session_.back(guided_view(), key_press_);
  const bool ends_chain = outcome.ends_chain;
  if (outcome.resets_calculator) {
    reset_calculator();
  } else {
    show(std::move(outcome));
  }
  if (ends_chain) chain_.end_chain();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::abandon_calculation() {
  keep_undo_point();
  session_.abandon();
  entry_.abandon();
  log_control_.set_text("");
}

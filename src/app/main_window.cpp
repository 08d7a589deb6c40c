// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "guided/mode_table.h"

QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW(
    WINDOW_SERVICES& window_services)
    : services_(window_services) {}

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::OnInitDialog() {
  session_.abandon();
  chain_.start();
  // The dialog manager then gives the focus to the first tab stop, the log.
  return true;
}

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::perform(ACTION action) {
  using enum ACTION;
  switch (action) {
    case digit_0:
    case digit_1:
    case digit_2:
    case digit_3:
    case digit_4:
    case digit_5:
    case digit_6:
    case digit_7:
    case digit_8:
    case digit_9:
      on_digit(static_cast<int>(action) - static_cast<int>(digit_0));
      return true;
    case point:
      on_point();
      return true;
    case add:
      on_operator(operation::add);
      return true;
    case subtract:
      on_operator(operation::subtract);
      return true;
    case multiply:
      on_operator(operation::multiply);
      return true;
    case divide:
      on_operator(operation::divide);
      return true;
    case power:
      on_operator(operation::power);
      return true;
    case root:
      on_operator(operation::root);
      return true;
    case natural_log:
      on_log(LOGARITHM::natural);
      return true;
    case common_log:
      on_log(LOGARITHM::common);
      return true;
    case enter:
      on_enter();
      return true;
    case back:
      on_back();
      return true;
    case reset:
      reset_calculator();
      return true;
    case none:
      return true;
    case to_cm:
      on_quick_unit(QUICK_UNIT::to_cm);
      return true;
    case to_kg:
      on_quick_unit(QUICK_UNIT::to_kg);
      return true;
    case to_pounds:
      on_quick_unit(QUICK_UNIT::to_pounds);
      return true;
    case to_inches:
      on_quick_unit(QUICK_UNIT::to_inches);
      return true;
    case copy_all:
      this->copy_all();
      return true;
    case copy_selected_area:
      this->copy_selected_area();
      return true;
    case copy_result_only:
      this->copy_result_only();
      return true;
    case undo:
      this->undo();
      return true;
    case open_patient_data:
      services_.choose_patient_file();
      return true;
    case close_patient_data:
      this->close_patient_data();
      return true;
    case copy_result_as_fhir:
      this->copy_result_as_fhir();
      return true;
    case about:
    case donation:
    case exit:
      return false;  // The application's.
  }
  return false;
}

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::on_command(int id) {
  if (const ACTION_ROW* row = find_action_by_command(id)) {
    return perform(row->action);
  }
  if (const MODE_ROW* row = find_mode_by_command(id)) {
    select_mode(row->mode);
    return true;
  }
  return false;
}

std::string QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::broken_invariant() const {
  std::string broken = entry_.broken_invariant();
  if (broken.empty()) broken = chain_.broken_invariant();
  if (broken.empty()) broken = session_.broken_invariant();
  return broken;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The three copy commands of the EDIT menu. The clipboard receives the text
// with CR LF line breaks and the lines with their colours; an empty source
// leaves the clipboard as it was.
#include "app/main_window.h"
#include "model/report_lines.h"

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::copy_all() {
  if (log_control_.empty()) return;
  services_.set_clipboard({log_control_.text(), log_control_.lines()});
  // The whole log stays selected, scrolled to its top; the focus returns to
  // the window.
  services_.select_whole_log();
  services_.focus_window();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::copy_selected_area() {
  const std::vector<LOG_LINE> selection = services_.log_selection();
  if (selection.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < selection.size(); ++i) {
    if (i > 0) text += report_line_break;
    text += selection[i].text;
  }
  if (text.empty() && selection.size() == 1) return;
  services_.set_clipboard({text, selection});
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::copy_result_only() {
  if (entry_.text().empty()) return;
  services_.set_clipboard(
      {entry_.text(), {LOG_LINE{entry_.text(), {}}}, COPIED_FROM::input_line});
  // The input line's text stays selected; the focus returns to the window.
  services_.select_whole_input_line();
  services_.focus_window();
}

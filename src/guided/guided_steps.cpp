// SPDX-License-Identifier: GPL-3.0-or-later
// The guided calculations from selection to result: the selection handlers,
// the one step routine of the prompted modes, the molecular-weight
// conversions, the one-shot conversions and BACK on an empty input line.
// Every mode is served from its row of the mode table.
#include "app/fixed_texts.h"
#include "app/main_window.h"
#include "app/text_routines.h"
#include "guided/announcement.h"
#include "guided/formula_dispatch.h"
#include "guided/mode_table.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// The log of a molecular-weight conversion has no hint line: an empty line,
// the mode line, an empty line, then its two prompts, which are highlighted
// by their line numbers (1-based).
constexpr int molecular_weight_first_prompt_line = 4;

// Entries closer to 0 than this, other than 0, are refused: far below any
// measurement, and near the subnormal doubles (below about 2.2e-308).
constexpr double smallest_entry = 1e-300;

// Where a finished calculation's cautions stand: directly under the log's
// second line, the title line ("MODE : ..."; a molecular-weight conversion's
// "RESULT : ..."), so that they are in view whatever the report's length.
constexpr int caution_line_index = 2;

// The lines of texts wrapped to the log's width, each text led by lead.
std::vector<std::string> wrapped_lines(const std::vector<std::string>& texts,
                                       std::string_view lead) {
  std::vector<std::string> lines;
  for (const std::string& text : texts) {
    for (std::string& line :
         wrap_text(std::string(lead) + text, log_line_width)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

// The report's end after one empty line: its notes in the caution colour,
// then its method.
void append_report_end(LOG_CONTROL& log, const std::vector<std::string>& notes,
                       std::string_view method) {
  std::vector<std::string> method_lines;
  if (!method.empty()) {
    method_lines = wrapped_lines({std::string(method)}, "Method: ");
  }
  if (notes.empty() && method_lines.empty()) return;
  if (!log.line(log.line_count() - 1).text.empty()) {
    log.insert_lines(log.line_count(), {""});
  }
  log.insert_lines(log.line_count(), wrapped_lines(notes, ""),
                   coloured(caution_colour));
  log.insert_lines(log.line_count(), method_lines);
}

// Why a calculation shows no result: the formula's own reason, or a result or
// a value anywhere in the report that is not a finite number (drug dosing's
// clearance as well as its dose), or a result that is negative, which no
// quantity of a prompted calculation can be. One-shot conversions keep no
// limits on their result. A report that stands without a result is judged
// by its values alone.
std::string no_result_reason(const MODE_ROW& row,
                             const FORMULA_OUTCOME& outcome,
                             const CALCULATION_RECORD& record) {
  if (!outcome.context.no_result.empty()) return outcome.context.no_result;
  const double result = outcome.result.value_or(0.0);
  if (!std::isfinite(result) || shows_non_finite_value(record.report_text)) {
    return "these entries do not give a finite value.";
  }
  if (row.family == MODE_FAMILY::one_shot) return {};
  if (result < 0.0) return "these entries give a negative value.";
  return {};
}

// The input line as a guided entry: its value, or the message that refuses
// it. Only a number as a whole is an entry ("-", "2.72176e" and "in5" are
// not), and no measurement is a subnormal double, which would be shown
// rounded ("9.99989e-321"). Minus zero is zero.
struct ENTRY_TEXT {
  double value = 0.0;
  std::string refusal;
};
ENTRY_TEXT read_entry(const PROMPT& prompt, const std::string& text) {
  const std::optional<double> value = whole_number_value(text);
  if (!value) {
    return {0.0,
            quoted_text(text) + std::string(fixed_text::not_a_number_text)};
  }
  if (*value != 0.0 && std::fabs(*value) < smallest_entry) {
    std::string name(prompt.quantity.empty() ? prompt.text : prompt.quantity);
    name += ' ';
    name += text;
    if (!prompt.unit.empty()) name.append(" ").append(prompt.unit);
    return {0.0, name + std::string(fixed_text::too_close_to_zero_text)};
  }
  return {*value + 0.0, {}};
}

// The header without its hint line, as the report shows it.
std::string report_header(const MODE_ROW& row) {
  return replace_all(mode_header(row),
                     std::string(fixed_text::hint_text) +
                         std::string(fixed_text::line_break_text),
                     "");
}

}  // namespace

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::select_mode(int mode_number) {
  const MODE_ROW* row = find_mode(mode_number);
  if (row == nullptr) return;
  if (row->family == MODE_FAMILY::one_shot) {
    one_shot_conversion(*row);
  } else if (row->direct_selection && step_ == idle_step) {
    // On an idle window the routine clears the input line and replaces the
    // whole log itself, so no reset is needed.
    run_step_routine(*row);
  } else {
    // A restarting handler abandons any pending calculation. The direct
    // handlers do the same while a calculation is pending, so that a
    // calculation can never be left waiting on another mode's step codes.
    abandon_calculation();
    run_step_routine(*row);
  }
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::abandon_calculation() {
  mode_ = idle_mode;
  step_ = idle_step;
  entry_.abandon();
  log_control_.set_text("");
}

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::finish_calculation(
    const MODE_ROW& row, const std::string& report_start) {
  // The entries are judged before the formula, which may convert them.
  std::vector<std::string> cautions = entry_cautions(row, record_);
  const FORMULA_OUTCOME outcome = formula_dispatch(row, record_);
  const FORMULA_CONTEXT& context = outcome.context;
  mode_ = idle_mode;
  step_ = idle_step;
  const std::string no_result = no_result_reason(row, outcome, record_);
  // A result that no kidney gives, then the formula's cautions and notes,
  // speak of the result.
  std::vector<std::string> notes;
  if (no_result.empty()) {
    if (auto caution = result_caution(row, record_)) {
      cautions.push_back(*caution);
    }
    cautions.insert(cautions.end(), context.cautions.begin(),
                    context.cautions.end());
    notes = context.notes;
  } else {
    record_.result_text.clear();
    record_.report_text = "No result: " + no_result;
  }
  report_cautions_ = cautions;
  report_cautions_.insert(report_cautions_.end(), notes.begin(), notes.end());
  show_result(record_.result_text);
  if (no_result.empty()) {
    log_control_.set_text(report_start + record_.report_text);
    mark_report(row);
  } else {
    // The reason is the core's own sentence: wrapped like a caution, and
    // marked whole.
    const std::vector<std::string> reason =
        wrap_text(record_.report_text, log_line_width);
    // A molecular-weight conversion's log starts with its report, as the
    // result line would: after one empty line.
    log_control_.set_text(report_start.empty() ? "\r\n" : report_start);
    const int first = log_control_.line_count() - 1;
    log_control_.insert_lines(first, reason, coloured(highlight_colour));
  }
  append_report_end(log_control_, notes, row.method);
  log_control_.insert_lines(caution_line_index,
                            wrapped_lines(cautions, "CAUTION: "),
                            coloured(caution_colour));
  announce(
      report_announcement(log_control_, record_.result_text, cautions, notes));
  return no_result.empty();
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::mark_report(const MODE_ROW& row) {
  switch (row.family) {
    case MODE_FAMILY::prompted:
      if (!row.shortened_title_line.empty()) {
        replace_log_line_1(log_control_, std::string(row.shortened_title_line));
      }
      for (int line : row.marked_lines) {
        output_log_.mark_prompt_line(log_control_, line);
      }
      return;
    case MODE_FAMILY::molecular_weight:
      mark_second_log_line(log_control_);
      return;
    case MODE_FAMILY::one_shot:
      output_log_.mark_prompt_line(log_control_, 1);
      output_log_.mark_prompt_line(log_control_, 2);
      return;
  }
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::step_routine() {
  const MODE_ROW* row = find_mode(mode_);
  if (row == nullptr) return;
  run_step_routine(*row);
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::run_step_routine(
    const MODE_ROW& row) {
  switch (row.family) {
    case MODE_FAMILY::prompted:
      prompted_step(row);
      break;
    case MODE_FAMILY::molecular_weight:
      molecular_weight_step(row);
      break;
    case MODE_FAMILY::one_shot:
      break;  // No step routine: a one-shot mode is never pending.
  }
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::prompted_step(const MODE_ROW& row) {
  const std::string text = entry_.text();
  if (step_ == idle_step) {
    mode_ = row.mode;
    step_ = row.prompts.front().step_code;
    entry_.clear();
    log_control_.set_text(mode_header(row) + row.input_list());
    services_.focus_input_line();
    output_log_.select_prompt_line(log_control_, 1);
    announce(highlighted_line(log_control_));
    return;
  }
  const auto index = row.prompt_of_step(step_);
  if (!index) return;
  const PROMPT& prompt = row.prompts[static_cast<std::size_t>(*index)];
  const int n = *index + 1;
  const bool last = n == static_cast<int>(row.prompts.size());
  const ENTRY_TEXT entry = read_entry(prompt, text);
  if (!entry.refusal.empty()) {
    refuse_entry(entry.refusal);
    return;
  }
  const double value = entry.value;

  std::string shown;
  if (prompt.choices.empty()) {
    if (!take_entry(prompt, value, value)) return;
    shown = format_number(record_.*prompt.slot);
  } else {
    // A choice is compared for exact equality with the listed entries, so
    // "1." chooses 1 and "1.5" chooses nothing.
    const CHOICE* chosen = nullptr;
    for (const CHOICE& choice : prompt.choices) {
      if (choice.entry == value) chosen = &choice;
    }
    if (chosen == nullptr) {
      services_.show_message(prompt.message);
      entry_.clear();
      return;
    }
    if (!take_entry(prompt, value, chosen->stored)) return;
    shown = std::string(chosen->label);
  }
  if (last) {
    // The input list with its values gives way to the report.
    finish_calculation(row, report_header(row));
    return;
  }
  step_ = row.prompts[static_cast<std::size_t>(n)].step_code;
  entry_.clear();
  output_log_.write_prompt_value(
      log_control_, n,
      row.list_line(n) + std::string(fixed_text::equals_text) + shown);
  output_log_.select_prompt_line(log_control_, n + 1);
  announce(highlighted_line(log_control_));
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::refuse_entry(
    std::string_view message) {
  services_.show_message(message);
  entry_.clear();
}

bool QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::take_entry(const PROMPT& prompt,
                                                      double value,
                                                      double stored) {
  const double checked = prompt.choices.empty() ? value : stored;
  if (const auto message = refusal(prompt, record_, checked)) {
    refuse_entry(*message);
    return false;
  }
  record_.*prompt.slot = stored;
  return true;
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::molecular_weight_step(
    const MODE_ROW& row) {
  // The prompts are never rewritten with their values; the report replaces
  // the whole log.
  const PROMPT& weight = row.prompts[0];
  const PROMPT& value = row.prompts[1];
  const std::string text = entry_.text();
  if (step_ == idle_step) {
    mode_ = row.mode;
    step_ = weight.step_code;
    entry_.clear();
    log_control_.set_text(std::string(fixed_text::mode_prefix_text) +
                          row.title + "\r\n\r\n" + row.input_list());
    services_.focus_input_line();
    select_log_line(log_control_, molecular_weight_first_prompt_line);
    announce(highlighted_line(log_control_));
  } else if (step_ == weight.step_code || step_ == value.step_code) {
    const PROMPT& prompt = step_ == weight.step_code ? weight : value;
    const ENTRY_TEXT entry = read_entry(prompt, text);
    if (!entry.refusal.empty()) {
      refuse_entry(entry.refusal);
      return;
    }
    if (!take_entry(prompt, entry.value, entry.value)) return;
    if (&prompt == &weight) {
      step_ = value.step_code;
      entry_.clear();
      select_log_line(log_control_, molecular_weight_first_prompt_line + 1);
      announce(highlighted_line(log_control_));
      return;
    }
    finish_calculation(row, "");
  }
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::one_shot_conversion(
    const MODE_ROW& row) {
  if (entry_.text().empty()) {
    services_.show_message(fixed_text::input_values_text);
    return;
  }
  const std::optional<double> read = whole_number_value(entry_.text());
  if (!read) {
    refuse_entry(quoted_text(entry_.text()) +
                 std::string(fixed_text::not_a_number_text));
    return;
  }
  const double value = *read + 0.0;
  const auto& conversion = std::get<CONVERSION_PARAMETERS>(row.parameters);
  if (step_ != idle_step) {
    // A calculation is pending: convert its next entry in place; the entry
    // is judged when it is taken.
    show_result(
        format_number(convert(conversion, value, record_.molecular_weight)));
    return;
  }
  // Every one-shot conversion is of a weight, a length or a laboratory
  // value, none of which can be negative.
  const std::string entered =
      entry_.text() + " " + std::string(conversion.input_unit);
  if (value < 0.0) {
    refuse_entry(entered + std::string(fixed_text::negative_conversion_text));
    return;
  }
  if (value != 0.0 && value < smallest_entry) {
    refuse_entry(entered + std::string(fixed_text::too_close_to_zero_text));
    return;
  }
  mode_ = row.mode;
  record_.*conversion.input = value;
  finish_calculation(row, report_header(row));
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::guided_step_back() {
  if (step_ == idle_step) return;  // Nothing is pending.
  const MODE_ROW* row = find_mode(mode_);
  if (row == nullptr) return;
  if (const auto index = row->prompt_of_step(step_)) {
    if (*index == 0) {
      reset_calculator();
    } else {
      step_ = row->prompts[static_cast<std::size_t>(*index - 1)].step_code;
      entry_.clear();
      if (row->family == MODE_FAMILY::molecular_weight) {
        select_log_line(log_control_, molecular_weight_first_prompt_line);
      } else {
        output_log_.select_prompt_line(log_control_, *index);
      }
      announce(highlighted_line(log_control_));
    }
  }
  if (row->back_clears_operator) chain_.end_chain();
}

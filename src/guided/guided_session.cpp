// SPDX-License-Identifier: GPL-3.0-or-later
// The guided calculations from selection to result: the start of a mode, the
// one step routine of the prompted modes, the molecular-weight conversions,
// the one-shot conversions and BACK on an empty input line. Every mode is
// served from its row of the mode table, looked up once when it starts.
#include "guided/guided_session.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "guided/announcement.h"
#include "guided/entry_limits.h"
#include "guided/formula_dispatch.h"
#include "guided/guided_texts.h"
#include "guided/mode_table.h"
#include "guided/patient_cautions.h"
#include "model/number_format.h"
#include "model/report_lines.h"
#include "model/text_routines.h"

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

// One log line for each text, led by lead: the views wrap them to their own
// width, and a number never parts from its unit.
std::vector<std::string> logical_lines(const std::vector<std::string>& texts,
                                       std::string_view lead) {
  std::vector<std::string> lines;
  for (const std::string& text : texts) {
    lines.push_back(with_units_kept(std::string(lead) + text));
  }
  return lines;
}

// Exactly one empty line after the log's last line that is not empty (a
// report's text may end in two).
void end_with_empty_line(LOG_CONTROL& log) {
  int last = log.line_count() - 1;
  while (last > 0 && log.line(last).text.empty()) --last;
  if (last + 2 < log.line_count()) {
    std::vector<LOG_LINE> lines = log.lines();
    lines.resize(static_cast<std::size_t>(last) + 2);
    log.set_lines(std::move(lines));
  } else if (last + 1 == log.line_count()) {
    log.insert_lines(log.line_count(), {""});
  }
}

// The report's notes after one empty line, in the caution colour: right
// after the result lines, where a reminder (a chemotherapy dose's check) is
// read with the result.
void append_notes(LOG_CONTROL& log, const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  end_with_empty_line(log);
  log.insert_lines(log.line_count(), logical_lines(notes, ""),
                   coloured(caution_colour));
}

// The report's last line, its method, after one empty line.
void append_method(LOG_CONTROL& log, std::string_view method) {
  if (method.empty()) return;
  end_with_empty_line(log);
  log.insert_lines(log.line_count(),
                   logical_lines({std::string(method)}, "Method: "));
}

// The families whose formulas write every entry into the report themselves,
// each in their own words ("Height : 200 (centimeters) ", feet and inches
// joined). The report of every other prompted family gets its entries from
// the mode's prompts (report_entries).
template <typename PARAMETERS>
constexpr bool formula_writes_entries =
    std::is_same_v<PARAMETERS, BMI_PARAMETERS> ||
    std::is_same_v<PARAMETERS, KAUP_PARAMETERS> ||
    std::is_same_v<PARAMETERS, BLOOD_VOLUME_PARAMETERS> ||
    std::is_same_v<PARAMETERS, BLOOD_LOSS_PARAMETERS> ||
    std::is_same_v<PARAMETERS, CONVERSION_PARAMETERS>;

}  // namespace

bool report_lists_entries_from_prompts(const MODE_ROW& row) {
  if (row.family != MODE_FAMILY::prompted) return false;
  return std::visit(
      []<typename PARAMETERS>(const PARAMETERS&) {
        return !formula_writes_entries<PARAMETERS>;
      },
      row.parameters);
}

std::vector<std::string> report_entries(const MODE_ROW& row,
                                        const CALCULATION_RECORD& record) {
  std::vector<std::string> lines;
  for (const PROMPT& prompt : row.prompts) {
    const double stored = record.*prompt.slot;
    const std::string_view quantity = prompt.name();
    if (!prompt.choices.empty()) {
      // A choice by its label: "Sex : Female ".
      std::string_view label;
      for (const CHOICE& choice : prompt.choices) {
        if (choice.stored == stored) label = choice.label;
      }
      lines.push_back(std::string(quantity) + " : " + std::string(label) + " ");
    } else if (prompt.unit.empty()) {
      lines.push_back(std::string(quantity) + " : " + format_number(stored) +
                      " ");
    } else {
      lines.push_back(labelled(quantity, format_number(stored), prompt.unit));
    }
  }
  return lines;
}

namespace {

// The entries of a report that does not write them itself, after its last
// line that is not empty and one empty line, so that the title, the cautions
// and the result lines keep their places.
void insert_report_entries(LOG_CONTROL& log,
                           const std::vector<std::string>& entries) {
  if (entries.empty()) return;
  int last = log.line_count() - 1;
  while (last > 0 && log.line(last).text.empty()) --last;
  std::vector<std::string> lines{""};
  lines.insert(lines.end(), entries.begin(), entries.end());
  log.insert_lines(last + 1, lines);
}

// Why a calculation shows no result: the formula's own reason, or a result or
// a value anywhere in the report that is not a finite number (drug dosing's
// clearance as well as its dose), or a result that is negative, which no
// quantity of a prompted calculation can be. One-shot conversions keep no
// limits on their result. A report that stands without a result is judged
// by its values alone.
// The entries of a calculation as a reason names them, before the formula
// may convert them: " (Height 1e-300 inches, Weight 150 pounds)", a choice
// by its label; nothing for a calculation without prompts.
std::string entries_named(const MODE_ROW& row,
                          const CALCULATION_RECORD& record) {
  std::string text;
  for (const PROMPT& prompt : row.prompts) {
    const double value = record.*prompt.slot;
    std::string entry(prompt.name());
    entry += ' ';
    const CHOICE* chosen = nullptr;
    for (const CHOICE& choice : prompt.choices) {
      if (choice.stored == value) chosen = &choice;
    }
    if (chosen != nullptr) {
      entry += chosen->label;
    } else {
      entry += format_number(value);
      if (!prompt.unit.empty()) entry.append(" ").append(prompt.unit);
    }
    text += text.empty() ? " (" : ", ";
    text += entry;
  }
  return text.empty() ? text : text + ")";
}

// Every reason of the engine's own names the entries that gave it.
std::string no_result_reason(const MODE_ROW& row,
                             const FORMULA_OUTCOME& outcome,
                             const CALCULATION_RECORD& record,
                             const std::string& entries) {
  if (!outcome.context.no_result.empty()) return outcome.context.no_result;
  const double result = outcome.result.value_or(0.0);
  if (!std::isfinite(result) || shows_non_finite_value(record.report_text)) {
    return "these entries" + entries + " do not give a finite value.";
  }
  if (row.family == MODE_FAMILY::one_shot) return {};
  if (result < 0.0 && !row.signed_result) {
    return "these entries" + entries + " give a negative value.";
  }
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
    std::string name(prompt.name());
    name += ' ';
    name += text;
    if (!prompt.unit.empty()) name.append(" ").append(prompt.unit);
    return {0.0, name + std::string(fixed_text::too_close_to_zero_text)};
  }
  return {*value + 0.0, {}};
}

// The header without its hint line, as the report shows it.
std::string report_header(const MODE_ROW& row) {
  return replace_all(
      mode_header(row),
      std::string(fixed_text::hint_text) + std::string(report_line_break), "");
}

// Marks the report's lines in the highlight colour, as the mode's family and
// row say.
void mark_report(const MODE_ROW& row, GUIDED_VIEW view) {
  switch (row.family) {
    case MODE_FAMILY::prompted:
      if (!row.shortened_title_line.empty()) {
        replace_log_line_1(view.log, std::string(row.shortened_title_line));
      }
      for (int line : row.marked_lines) {
        view.output_log.mark_prompt_line(view.log, line);
      }
      return;
    case MODE_FAMILY::molecular_weight:
      mark_second_log_line(view.log);
      return;
    case MODE_FAMILY::one_shot:
      view.output_log.mark_prompt_line(view.log, 1);
      view.output_log.mark_prompt_line(view.log, 2);
      return;
  }
}

GUIDED_OUTCOME outcome_of(LINE_AFTER line, std::string result = {},
                          std::string announcement = {}) {
  GUIDED_OUTCOME outcome;
  outcome.line = line;
  outcome.result = std::move(result);
  outcome.announcement = std::move(announcement);
  return outcome;
}

// An entry refused with a message: the same prompt waits on an empty line.
GUIDED_OUTCOME refused(std::string_view message, GUIDED_VIEW view) {
  view.services.show_message(message);
  return outcome_of(LINE_AFTER::clear);
}

// The prompt that waits next, on an empty line, announced.
GUIDED_OUTCOME next_prompt(GUIDED_VIEW view) {
  return outcome_of(LINE_AFTER::clear, {}, highlighted_line(view.log));
}

}  // namespace

int GUIDED_SESSION::mode() const {
  return row_ != nullptr ? row_->mode : idle_mode;
}

void GUIDED_SESSION::check() const {
  assert(broken_invariant().empty());
}

std::string GUIDED_SESSION::broken_invariant() const {
  if (row_ == nullptr) {
    if (step_ != idle_step) {
      return "step " + std::to_string(step_) + " waits without a mode";
    }
    return {};
  }
  if (row_->family == MODE_FAMILY::one_shot) {
    return "one-shot mode " + std::to_string(row_->mode) + " waits";
  }
  if (!row_->prompt_of_step(step_)) {
    return "mode " + std::to_string(row_->mode) + " waits on step " +
           std::to_string(step_) + ", none of its prompts";
  }
  return {};
}

void GUIDED_SESSION::abandon() {
  row_ = nullptr;
  entries_.clear();
  proposals_.clear();
  taken_from_record_.clear();
  step_ = idle_step;
  check();
}

GUIDED_OUTCOME GUIDED_SESSION::start(const MODE_ROW& row, GUIDED_VIEW view) {
  if (row.family == MODE_FAMILY::one_shot || row.prompts.empty()) return {};
  row_ = &row;
  step_ = row.prompts.front().step_code;
  // A result handed back is the last finished calculation's, never one
  // from before a calculation that waits.
  finished_ = {};
  entries_.assign(row.prompts.size(), std::string());
  find_proposals(row);
  if (row.family == MODE_FAMILY::molecular_weight) {
    view.log.set_text(std::string(fixed_text::mode_prefix_text) +
                      title_of(row) + std::string(report_line_break) +
                      std::string(report_line_break) + row.input_list());
    view.services.focus_input_line();
    select_log_line(view.log, molecular_weight_first_prompt_line);
  } else {
    view.log.set_text(mode_header(row) + row.input_list());
    view.services.focus_input_line();
    view.output_log.select_prompt_line(view.log, 1);
  }
  question_sex(row, view);
  check();
  return waiting_prompt(view);
}

GUIDED_OUTCOME GUIDED_SESSION::enter(const std::string& line,
                                     GUIDED_VIEW view) {
  if (row_ == nullptr) return {};
  return row_->family == MODE_FAMILY::molecular_weight
             ? molecular_weight_step(line, view)
             : prompted_step(line, view);
}

GUIDED_OUTCOME GUIDED_SESSION::prompted_step(const std::string& line,
                                             GUIDED_VIEW view) {
  const MODE_ROW& row = *row_;
  const auto index = row.prompt_of_step(step_);
  if (!index) return {};
  const PROMPT& prompt = row.prompts[static_cast<std::size_t>(*index)];
  const int n = *index + 1;
  const bool last = n == static_cast<int>(row.prompts.size());
  const ENTRY_TEXT entry = read_entry(prompt, line);
  if (!entry.refusal.empty()) return refused(entry.refusal, view);
  const double value = entry.value;

  std::string shown;
  if (prompt.choices.empty()) {
    if (!take_entry(prompt, value, value, view))
      return outcome_of(LINE_AFTER::clear);
    shown = format_number(record_.*prompt.slot);
  } else {
    // A choice is compared for exact equality with the listed entries, so
    // "1." chooses 1 and "1.5" chooses nothing.
    const CHOICE* chosen = nullptr;
    for (const CHOICE& choice : prompt.choices) {
      if (choice.entry == value) chosen = &choice;
    }
    if (chosen == nullptr) return refused(prompt.message, view);
    if (!take_entry(prompt, value, chosen->stored, view)) {
      return outcome_of(LINE_AFTER::clear);
    }
    shown = std::string(chosen->label);
  }
  entries_[static_cast<std::size_t>(*index)] = trimmed(line);
  // The entry came from the record when it is the value proposed.
  const auto& proposal = proposals_[static_cast<std::size_t>(*index)];
  taken_from_record_[static_cast<std::size_t>(*index)] =
      proposal && proposal->refusal.empty() && proposal->entry == trimmed(line)
          ? proposal
          : std::nullopt;
  if (last) {
    // The input list with its values gives way to the report.
    return finish(row, report_header(row), view);
  }
  step_ = row.prompts[static_cast<std::size_t>(n)].step_code;
  view.output_log.write_prompt_value(
      view.log, n,
      row.list_line(n) + std::string(fixed_text::equals_text) + shown);
  view.output_log.select_prompt_line(view.log, n + 1);
  check();
  return waiting_prompt(view);
}

GUIDED_OUTCOME GUIDED_SESSION::molecular_weight_step(const std::string& line,
                                                     GUIDED_VIEW view) {
  // The prompts are never rewritten with their values; the report replaces
  // the whole log.
  const MODE_ROW& row = *row_;
  const PROMPT& weight = row.prompts[0];
  const PROMPT& value = row.prompts[1];
  const PROMPT& prompt = step_ == weight.step_code ? weight : value;
  const ENTRY_TEXT entry = read_entry(prompt, line);
  if (!entry.refusal.empty()) return refused(entry.refusal, view);
  if (!take_entry(prompt, entry.value, entry.value, view)) {
    return outcome_of(LINE_AFTER::clear);
  }
  entries_[&prompt == &weight ? 0 : 1] = trimmed(line);
  if (&prompt == &weight) {
    step_ = value.step_code;
    select_log_line(view.log, molecular_weight_first_prompt_line + 1);
    check();
    return next_prompt(view);
  }
  return finish(row, "", view);
}

bool GUIDED_SESSION::take_entry(const PROMPT& prompt, double value,
                                double stored, GUIDED_VIEW view) {
  const double checked = prompt.choices.empty() ? value : stored;
  if (const auto message = refusal(prompt, record_, checked)) {
    view.services.show_message(*message);
    return false;
  }
  record_.*prompt.slot = stored;
  return true;
}

GUIDED_OUTCOME GUIDED_SESSION::finish(const MODE_ROW& row,
                                      const std::string& report_start,
                                      GUIDED_VIEW view) {
  // The entries are judged before the formula, which may convert them.
  std::vector<std::string> cautions = entry_cautions(row, record_);
  const std::string entries_named_text = entries_named(row, record_);
  // The entries as they were entered: a formula may convert them in the
  // record (feet and inches to a height).
  const std::vector<std::string> entries =
      report_lists_entries_from_prompts(row) ? report_entries(row, record_)
                                             : std::vector<std::string>{};
  const FORMULA_OUTCOME outcome = formula_dispatch(row, record_);
  const FORMULA_CONTEXT& context = outcome.context;
  const std::vector<std::string> from_record = record_lines(row);
  FINISHED_CALCULATION finished;
  finished.row = &row;
  for (const auto& taken : taken_from_record_) {
    finished.sources.push_back(taken ? taken->source : std::string());
    if (taken && taken->reference.starts_with("Observation/") &&
        std::find(finished.derived_from.begin(), finished.derived_from.end(),
                  taken->reference) == finished.derived_from.end()) {
      finished.derived_from.push_back(taken->reference);
    }
  }
  if (patient_data_) finished.subject = patient_data_->patient;
  // The one place where a calculation ends.
  row_ = nullptr;
  step_ = idle_step;
  entries_.clear();
  proposals_.clear();
  taken_from_record_.clear();
  const std::string no_result =
      no_result_reason(row, outcome, record_, entries_named_text);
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
    const std::vector<std::string> of_entries = patient_notes(row, record_);
    notes.insert(notes.end(), of_entries.begin(), of_entries.end());
  } else {
    record_.result_text.clear();
    record_.report_text = "No result: " + no_result;
  }
  report_cautions_ = cautions;
  report_cautions_.insert(report_cautions_.end(), notes.begin(), notes.end());
  report_note_count_ = notes.size();
  LOG_CONTROL& log = view.log;
  if (no_result.empty()) {
    log.set_text(report_start + record_.report_text);
    mark_report(row, view);
  } else {
    // The reason is the core's own sentence: wrapped like a caution, and
    // marked whole.
    const std::vector<std::string> reason = {
        with_units_kept(record_.report_text)};
    // A molecular-weight conversion's log starts with its report, as the
    // result line would: after one empty line.
    log.set_text(report_start.empty() ? std::string(report_line_break)
                                      : report_start);
    const int first = log.line_count() - 1;
    log.insert_lines(first, reason, coloured(highlight_colour));
  }
  append_notes(log, notes);
  insert_report_entries(log, entries);
  insert_report_entries(log, from_record);
  const std::string_view method =
      context.method.empty() ? row.method : context.method;
  append_method(log, method);
  if (no_result.empty()) {
    finished.result_text = record_.result_text;
    finished.method = std::string(method);
    finished.cautions = report_cautions_;
    finished_ = std::move(finished);
  } else {
    finished_ = {};
  }
  log.insert_lines(caution_line_index, logical_lines(cautions, "CAUTION: "),
                   coloured(caution_colour));
  check();
  return {.line = LINE_AFTER::result,
          .result = record_.result_text,
          .announcement =
              report_announcement(log, record_.result_text, cautions, notes)};
}

GUIDED_OUTCOME GUIDED_SESSION::convert(const MODE_ROW& row,
                                       const std::string& line,
                                       GUIDED_VIEW view) {
  if (line.empty()) {
    view.services.show_message(fixed_text::input_values_text);
    return {};
  }
  const std::optional<double> read = whole_number_value(line);
  if (!read) {
    return refused(
        quoted_text(line) + std::string(fixed_text::not_a_number_text), view);
  }
  const double value = *read + 0.0;
  const auto& conversion = std::get<CONVERSION_PARAMETERS>(row.parameters);
  if (waiting()) {
    // A calculation is pending: convert its next entry in place; the entry
    // is judged when it is taken.
    return outcome_of(
        LINE_AFTER::result,
        format_number(::convert(conversion, value, record_.molecular_weight)));
  }
  // Every one-shot conversion is of a weight, a length or a laboratory
  // value, none of which can be negative.
  const std::string entered = line + " " + std::string(conversion.input_unit);
  if (value < 0.0) {
    return refused(entered + std::string(fixed_text::negative_conversion_text),
                   view);
  }
  if (value != 0.0 && value < smallest_entry) {
    return refused(entered + std::string(fixed_text::too_close_to_zero_text),
                   view);
  }
  record_.*conversion.input = value;
  return finish(row, report_header(row), view);
}

void GUIDED_SESSION::restore(const SAVED& state) {
  row_ = state.row;
  step_ = state.step;
  record_ = state.record;
  entries_ = state.entries;
  report_cautions_ = state.report_cautions;
  report_note_count_ = state.report_note_count;
  proposals_ = state.proposals;
  taken_from_record_ = state.taken_from_record;
  finished_ = state.finished;
  check();
}

bool GUIDED_SESSION::has_entries() const {
  for (const std::string& entry : entries_) {
    if (!entry.empty()) return true;
  }
  return false;
}

GUIDED_OUTCOME GUIDED_SESSION::back(GUIDED_VIEW view, KEY_PRESS press) {
  if (row_ == nullptr) return {};  // Nothing is pending.
  const MODE_ROW& row = *row_;
  GUIDED_OUTCOME outcome;
  if (const auto index = row.prompt_of_step(step_)) {
    if (*index == 0) {
      // A held BACK walks back through the entries, emptying each, and
      // stops here: abandoning them takes a fresh press.
      if (press == KEY_PRESS::repeated && has_entries()) return {};
      outcome.resets_calculator = true;
    } else {
      step_ = row.prompts[static_cast<std::size_t>(*index - 1)].step_code;
      if (row.family == MODE_FAMILY::molecular_weight) {
        select_log_line(view.log, molecular_weight_first_prompt_line);
      } else {
        view.output_log.select_prompt_line(view.log, *index);
      }
      outcome = next_prompt(view);
      // The previous entry back in the line, ready to edit or to take again
      // with ENTER. It stays in the record, as every entry gone back over
      // does, until the prompt takes another.
      const std::string& entry = entries_[static_cast<std::size_t>(*index - 1)];
      if (!entry.empty()) {
        outcome.line = LINE_AFTER::edit;
        outcome.result = entry;
      }
    }
  }
  outcome.ends_chain = row.back_clears_operator;
  check();
  return outcome;
}

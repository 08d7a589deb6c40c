// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "guided/mode_table.h"
#include "model/number_format.h"
#include "model/text_routines.h"
#include "resources/dialog_template.h"

WINDOW_SNAPSHOT WINDOW_SNAPSHOT::of(
    const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window) {
  std::vector<LOG_FORMAT> formats;
  for (const LOG_LINE& line : window.log_control().lines()) {
    formats.push_back(line.format);
  }
  return {window.input_line(),
          window.log_control().text(),
          std::move(formats),
          window.mode(),
          window.step(),
          window.pending_operator(),
          window.clear_on_digit(),
          window.operator_lock(),
          std::bit_cast<std::uint64_t>(window.accumulator()),
          window.holds_operand(),
          window.result_shown()};
}

namespace {

using WINDOW = QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW;

const LOG_FORMAT black_line{0, black_colour, white_colour};
const LOG_FORMAT highlighted_line{0, highlight_colour, white_colour};
const LOG_FORMAT caution_line{0, caution_colour, white_colour};

bool is_operation_code(int code) {
  return code == operation::none_after_result || code == operation::none ||
         operation::is_armed(code);
}

std::string check_fields(const WINDOW& window) {
  // The machines' own invariants first.
  if (std::string broken = window.broken_invariant(); !broken.empty()) {
    return broken;
  }
  if (!is_operation_code(window.pending_operator())) {
    return "pending_operator " + std::to_string(window.pending_operator()) +
           " is no operation code";
  }
  if (window.clear_on_digit() != 0 && window.clear_on_digit() != 1) {
    return "clear_on_digit is not a flag";
  }
  if (window.operator_lock() != 0 && window.operator_lock() != 1) {
    return "operator_lock is not a flag";
  }
  // An accumulator without an operand is the plain zero that ENTER and
  // RESET leave.
  if (!window.holds_operand() &&
      std::bit_cast<std::uint64_t>(window.accumulator()) != 0) {
    return "the accumulator holds no operand but is not 0";
  }
  return {};
}

// Every line has the default format, black, the highlight colour or the
// caution colour: the only formats the log operations give. No line is past the
// end of the log, since a line and its format are one entry.
std::string check_log(const WINDOW& window) {
  const LOG_CONTROL& log = window.log_control();
  if (log.line_count() < 1) return "the log has no line";
  if (log.line_count() > log_line_limit) {
    return "the log has " + std::to_string(log.line_count()) + " lines";
  }
  std::size_t size = 0;
  for (const LOG_LINE& line : log.lines()) {
    size += line.text.size() + 2;
    if (line.format != LOG_FORMAT{} && line.format != black_line &&
        line.format != highlighted_line && line.format != caution_line) {
      return "a log line has a format no log operation gives";
    }
  }
  if (size > log_text_limit) {
    return "the log holds " + std::to_string(size) + " characters";
  }
  return {};
}

// Idle means mode 1. A pending calculation is a prompted or molecular-weight
// mode waiting on one of its own step codes, and that prompt's line, which
// begins with the prompt as the input list shows it, is the only highlighted
// line.
std::string check_guided_state(const WINDOW& window) {
  if (window.step() == idle_step) {
    if (window.mode() != idle_mode) {
      return "idle, but mode is " + std::to_string(window.mode());
    }
    return {};
  }
  const MODE_ROW* row = find_mode(window.mode());
  if (row == nullptr) {
    return "step " + std::to_string(window.step()) + " pending under mode " +
           std::to_string(window.mode()) + ", which the table does not assign";
  }
  if (row->family == MODE_FAMILY::one_shot) {
    return "one-shot mode " + std::to_string(row->mode) + " is pending";
  }
  const auto index = row->prompt_of_step(window.step());
  if (!index) {
    return "step " + std::to_string(window.step()) +
           " is no step code of mode " + std::to_string(row->mode);
  }
  // The header has an empty line, the title, the hint (not in the
  // molecular-weight log) and an empty line before the prompts.
  const int header_lines = row->family == MODE_FAMILY::molecular_weight ? 3 : 4;
  const int expected = header_lines + *index;
  const LOG_CONTROL& log = window.log_control();
  for (int i = 0; i < log.line_count(); ++i) {
    const bool highlighted = log.line(i).format == highlighted_line;
    if (highlighted != (i == expected)) {
      return "mode " + std::to_string(row->mode) + " waits on prompt " +
             std::to_string(*index + 1) + " but log line " + std::to_string(i) +
             (highlighted ? " is highlighted" : " is not highlighted");
    }
  }
  if (!log.line(expected).text.starts_with(row->list_line(*index + 1))) {
    return "the highlighted line of mode " + std::to_string(row->mode) +
           " is not its prompt " + std::to_string(*index + 1);
  }
  return {};
}

// The input line is empty, a number or a value shown, and it grows only by what
// is typed: one character per event beyond the longest computed text.
std::string check_input_line(const WINDOW& window,
                             const WINDOW_SNAPSHOT& before) {
  const PARSED_NUMBER parsed = parse_number_prefix(window.input_line());
  if (parsed.length > window.input_line().size()) {
    return "parse_number used more characters than the input line holds";
  }
  // The input line holds a number or nothing; the only other texts are the
  // values that are not numbers, shown as a result (ENTER, a logarithm) or
  // as the value an operator computed, which BACK empties and no reader
  // takes.
  constexpr std::array<std::string_view, 4> special_values = {"inf", "-inf",
                                                              "nan", "-nan"};
  const bool shown = window.result_shown() || window.clear_on_digit() != 0;
  const bool special = std::find(special_values.begin(), special_values.end(),
                                 window.input_line()) != special_values.end();
  if (!window.input_line().empty() &&
      !whole_number_value(window.input_line()) && !(shown && special)) {
    return "the input line holds " + quoted_text(window.input_line()) +
           ", which is neither a number nor a result shown";
  }
  if (window.input_line().size() > longest_input_line) {
    return "the input line holds " +
           std::to_string(window.input_line().size()) + " characters";
  }
  const std::size_t limit =
      std::max(before.input_line.size() + 1, computed_text_limit);
  if (window.input_line().size() > limit) {
    return "the input line grew from " +
           std::to_string(before.input_line.size()) + " to " +
           std::to_string(window.input_line().size()) + " characters";
  }
  return {};
}

// The copy commands, the pages, EXIT and the user's selection only talk to
// the platform: the calculator's state stays as it was.
bool only_talks_to_platform(const EVENT& event) {
  if (event.kind == EVENT_KIND::select_log ||
      event.kind == EVENT_KIND::clear_selection) {
    return true;
  }
  if (event.kind != EVENT_KIND::command) return false;
  switch (event.code) {
    case command_id::copy_all:
    case command_id::copy_selected_area:
    case command_id::copy_result_only:
    case command_id::about:
    case command_id::donation:
    case command_id::exit:
      return true;
    default:
      return false;
  }
}

// An operator button or a typed operator, which a guided entry refuses.
bool is_operator(const EVENT& event) {
  if (event.kind == EVENT_KIND::typed) {
    constexpr std::array<std::string_view, 6> operators = {
        "+", "-", "*", "/", "\u00d7", "\u00f7"};
    return std::find(operators.begin(), operators.end(), event.text) !=
           operators.end();
  }
  if (event.kind != EVENT_KIND::command) return false;
  switch (event.code) {
    case control_id::add:
    case control_id::subtract:
    case control_id::multiply:
    case control_id::divide:
    case control_id::power:
    case control_id::root:
      return true;
    default:
      return false;
  }
}

std::string check_platform_requests(
    const QUELM_MEDICAL_CALCULATOR_APPLICATION& application,
    const RECORDING_WINDOW_SERVICES& services, const EVENT& event) {
  if (event.kind != EVENT_KIND::command) return {};
  std::string expected_url;
  if (event.code == command_id::about) {
    expected_url = application.base_url + "index.html#QUELM_MEDICAL_CALCULATOR";
  } else if (event.code == command_id::donation) {
    expected_url = application.base_url + "software/donations.html";
  } else if (event.code == command_id::exit && !services.closed) {
    return "EXIT left the window open";
  }
  if (!expected_url.empty() && (services.opened_urls.empty() ||
                                services.opened_urls.back() != expected_url)) {
    return "the command did not open " + expected_url;
  }
  return {};
}

}  // namespace

std::string check_after_event(
    const QUELM_MEDICAL_CALCULATOR_APPLICATION& application,
    const RECORDING_WINDOW_SERVICES& services, const WINDOW_SNAPSHOT& before,
    const ALPHABET_ENTRY& entry, bool handled) {
  const WINDOW& window = application.main_window;
  const EVENT& event = entry.event;
  std::string problem;
  if (entry.changes_nothing && event.kind == EVENT_KIND::command && handled) {
    problem = "a command that no table lists was handled";
  } else if (!entry.changes_nothing && !handled) {
    problem = "a command of the tables was not handled";
  } else if ((entry.changes_nothing || only_talks_to_platform(event)) &&
             !(WINDOW_SNAPSHOT::of(window) == before)) {
    problem = "an event without a calculator action changed the window";
  } else if (before.step != 1 && is_operator(event) &&
             !(WINDOW_SNAPSHOT::of(window) == before)) {
    problem = "an operator changed the window inside a guided entry";
  }
  for (auto check : {&check_fields, &check_log, &check_guided_state}) {
    if (!problem.empty()) break;
    problem = check(window);
  }
  if (problem.empty()) problem = check_input_line(window, before);
  if (problem.empty()) {
    problem = check_platform_requests(application, services, event);
  }
  if (problem.empty()) return {};
  return "after " + describe(event) + ": " + problem;
}

std::string check_start_state(
    const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window) {
  if (!window.input_line().empty()) return "the input line is not empty";
  if (!window.log_control().empty()) return "the log is not empty";
  if (window.log_control().line(0).format != LOG_FORMAT{}) {
    return "the empty log's line is not in the default format";
  }
  if (window.mode() != idle_mode || window.step() != idle_step)
    return "mode or step is not 1";
  if (window.pending_operator() != operation::none) {
    return "pending_operator is not 1";
  }
  if (window.accumulator() != 0.0 || std::signbit(window.accumulator())) {
    return "the accumulator is not 0";
  }
  if (window.clear_on_digit() != 0 || window.operator_lock() != 0 ||
      window.holds_operand() || window.result_shown()) {
    return "a keypad flag is set";
  }
  return {};
}

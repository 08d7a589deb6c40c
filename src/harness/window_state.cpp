// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/window_state.h"

#include "model/number_format.h"
#include "model/text_routines.h"

#include <charconv>
#include <cmath>
#include <vector>

std::string_view colour_name(const LOG_FORMAT& format) {
  if ((format.effects & effect::automatic_text_colour) != 0) return "auto";
  if (format.text_colour == highlight_colour) return "highlight";
  if (format.text_colour == caution_colour) return "caution";
  return "black";
}

namespace {

// A log line's rows at the width: the line as it is where it fits (its
// blanks kept), else wrapped at its blanks.
std::vector<std::string> rows_of(const std::string& line, std::size_t width) {
  if (character_count(line) <= width) return {line};
  return wrap_text(line, width);
}

}  // namespace

std::string plain_log(const LOG_CONTROL& log, std::size_t width) {
  std::string text;
  if (log.empty()) return text;
  for (const LOG_LINE& line : log.lines()) {
    for (const std::string& row : rows_of(line.text, width)) {
      text += row + "\n";
    }
  }
  return text;
}

std::string marked_log(const LOG_CONTROL& log, std::size_t width) {
  constexpr std::size_t mark_width = 2;
  std::string text;
  if (log.empty()) return text;
  for (const LOG_LINE& line : log.lines()) {
    std::string_view mark =
        colour_name(line.format) == "highlight" ? "> " : "  ";
    for (const std::string& row :
         rows_of(line.text, width > mark_width ? width - mark_width : 1)) {
      text.append(mark).append(row).append("\n");
      mark = "  ";
    }
  }
  return text;
}

void write_log(JSON_WRITER& json, const LOG_CONTROL& log) {
  json.begin_array();
  if (!log.empty()) {
    for (const LOG_LINE& line : log.lines()) {
      json.begin_object(JSON_LAYOUT::one_line)
          .key("text")
          .string(line.text)
          .key("colour")
          .string(colour_name(line.format))
          .end_object();
    }
  }
  json.end_array();
}

std::string operand_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return shortest_round_trip(value);
}

std::string window_text(const HEADLESS_CALCULATOR& calculator) {
  return calculator.window.input_line() + "\n" +
         marked_log(calculator.window.log_control());
}

std::string window_json(const HEADLESS_CALCULATOR& calculator) {
  const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window = calculator.window;
  const RECORDING_WINDOW_SERVICES& services = calculator.services;
  JSON_WRITER json;
  json.begin_object().key("input_line").string(window.input_line());
  json.key("log");
  write_log(json, window.log_control());
  json.key("mode").integer(window.mode());
  json.key("step").integer(window.step());
  json.key("pending_operator").integer(window.pending_operator());
  json.key("clear_on_digit").integer(window.clear_on_digit());
  json.key("operator_lock").integer(window.operator_lock());
  json.key("accumulator");
  if (window.holds_operand()) {
    json.string(operand_text(window.accumulator()));
  } else {
    json.null();
  }
  json.key("result_shown").boolean(window.result_shown());
  json.key("messages").begin_array();
  for (const std::string& message : services.messages) json.string(message);
  json.end_array();
  json.key("messages_dropped")
      .integer(static_cast<long long>(services.messages.dropped));
  json.key("opened_urls").begin_array();
  for (const std::string& address : services.opened_urls) {
    json.string(percent_encoded(address));
  }
  json.end_array();
  json.key("opened_urls_dropped")
      .integer(static_cast<long long>(services.opened_urls.dropped));
  json.key("clipboard");
  if (services.clipboard) {
    json.string(services.clipboard->text);
  } else {
    json.null();
  }
  json.key("beeps").integer(static_cast<long long>(services.beep_count));
  json.key("closed").boolean(services.closed);
  json.end_object();
  return json.text();
}

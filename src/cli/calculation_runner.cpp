// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculation_runner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "cli/record_file.h"
#include "guided/find_calculation.h"
#include "guided/mode_table.h"
#include "harness/json_writer.h"
#include "harness/key_tokens.h"
#include "harness/window_state.h"
#include "keypad/input_entry.h"
#include "model/number_characters.h"
#include "model/number_format.h"
#include "model/text_routines.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"

namespace {

// A one-shot conversion takes the number already in the input line.
constexpr std::string_view input_line_prompt = "the input line";

std::size_t input_count(const MODE_ROW& row) {
  return row.family == MODE_FAMILY::one_shot ? 1 : row.prompts.size();
}

std::string prompt_text(const MODE_ROW& row, std::size_t index) {
  if (row.family == MODE_FAMILY::one_shot) {
    return std::string(input_line_prompt);
  }
  return std::string(row.prompts[index].text);
}

// The prompts as the log lists them: "1.Enter Height (centimeters)".
std::vector<std::string> listed_inputs(const MODE_ROW& row) {
  if (row.family == MODE_FAMILY::one_shot) {
    return {std::string(input_line_prompt)};
  }
  std::vector<std::string> lines;
  for (int n = 1; n <= static_cast<int>(row.prompts.size()); ++n) {
    lines.push_back(row.list_line(n));
  }
  return lines;
}

// The path to a command in the menu bar, "MODE > ... > item", as the window
// shows it.
bool find_menu_path(const MENU_ITEM& item, int command, std::string& path) {
  if (item.kind == MENU_ITEM_KIND::command) {
    if (item.command != command) return false;
    path = item.text;
    return true;
  }
  for (const MENU_ITEM& child : item.items) {
    if (find_menu_path(child, command, path)) {
      path = item.text + " > " + path;
      return true;
    }
  }
  return false;
}

std::string menu_path(const MODE_ROW& row) {
  std::string path;
  for (const MENU_ITEM& popup : main_menu()) {
    if (find_menu_path(popup, row.menu_130_command, path)) break;
  }
  return path;
}

// What is wrong with a value, if anything. The whole argument must be a
// decimal number, its characters read as typed ones are ("١٧٠" is 170): in
// the window the keypad cannot type anything else, and a typo such as "17O"
// must not silently become 17.
std::optional<std::string> value_error(std::string_view argument,
                                       const std::string& prompt) {
  const std::string named = quoted(argument) + " (" + prompt + ")";
  const std::string ascii = number_text_in_ascii(argument);
  const std::string_view text = ascii;
  const std::string expected =
      ": a value is a decimal number such as 170, 12.5 or 1e3";
  if (text.empty()) return "the value for " + prompt + " is empty" + expected;
  // The input line takes no longer text from the keypad or a paste.
  if (text.size() > longest_input_line) {
    return named + " is longer than " + std::to_string(longest_input_line) +
           " characters";
  }
  const PARSED_NUMBER parsed = parse_number_prefix(text);
  const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
  // Leading white space, trailing characters, and "inf" or "nan", which
  // have no digits, are not decimal numbers.
  if (std::isspace(static_cast<unsigned char>(text.front())) || !parsed.found ||
      parsed.length != text.size() ||
      mantissa.find_first_of("0123456789") == mantissa.npos) {
    return named + " is not a number" + expected;
  }
  // A number beyond the range of a double would become an infinity, one too
  // small for it zero: neither is the value that was typed.
  const bool underflow = parsed.value == 0.0 &&
                         mantissa.find_first_of("123456789") != mantissa.npos;
  if (!std::isfinite(parsed.value) || underflow) {
    return named + " is out of the range of numbers";
  }
  return std::nullopt;
}

std::string unknown_slug_message(std::string_view slug) {
  std::string message = "unknown calculation " + quoted(slug);
  const std::vector<std::string_view> near = nearest_slugs(slug, 64);
  if (!near.empty()) {
    message += "; the nearest are";
    for (std::size_t i = 0; i < near.size(); ++i) {
      message += (i == 0 ? " " : ", ") + std::string(near[i]);
    }
  }
  return message + "; quelm-calc list shows them all";
}

std::string wrong_count_message(const MODE_ROW& row, std::size_t given) {
  const std::size_t wanted = input_count(row);
  std::string message = std::string(row.slug) + " takes " +
                        std::to_string(wanted) +
                        (wanted == 1 ? " value" : " values");
  for (const std::string& line : listed_inputs(row)) {
    message += "\n  " + line;
  }
  return message + "\nbut " + std::to_string(given) +
         (given == 1 ? " was given" : " were given");
}

std::string calculation_json(const MODE_ROW& row,
                             const std::vector<std::string>& values,
                             const HEADLESS_CALCULATOR& terminal) {
  JSON_WRITER json;
  json.begin_object().key("slug").string(row.slug);
  json.key("mode").integer(row.mode).key("title").string(title_of(row));
  json.key("inputs").begin_array();
  const std::vector<std::string>& sources =
      terminal.window.finished_calculation().sources;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string source = i < sources.size() && !sources[i].empty()
                                   ? "record: " + sources[i]
                                   : "command line";
    json.begin_object(JSON_LAYOUT::one_line)
        .key("prompt")
        .string(prompt_text(row, i))
        .key("value")
        .number(parse_number(values[i]));
    // Where each value came from, once a patient's file is open.
    if (terminal.window.patient_data()) json.key("source").string(source);
    json.end_object();
  }
  json.end_array();
  json.key("result").string(terminal.window.record().result_text);
  json.key("report").string(terminal.window.record().report_text);
  json.key("warnings").begin_array();
  for (const std::string& caution : terminal.window.report_cautions()) {
    json.string(caution);
  }
  json.end_array();
  json.key("log");
  write_log(json, terminal.window.log_control());
  json.end_object();
  return json.text();
}

// A refused entry as JSON, for a script that reads --json: the calculation,
// the prompt and the value it refused, and the window's message (CR LF kept,
// as in "report").
std::string refusal_json(const MODE_ROW& row, std::size_t index,
                         std::string_view value, const std::string& message) {
  JSON_WRITER json;
  json.begin_object().key("slug").string(row.slug);
  json.key("mode").integer(row.mode);
  json.key("error").begin_object();
  json.key("prompt").string(prompt_text(row, index));
  json.key("value").string(value);
  json.key("message").string(message);
  json.end_object();
  json.end_object();
  return json.text();
}

}  // namespace

TOOL_OUTPUT list_calculations(bool json, std::string_view query) {
  const std::vector<const MODE_ROW*> found = find_calculations(query);
  if (found.empty()) {
    TOOL_OUTPUT output;
    if (json) output.out = "[]\n";
    output.err = "quelm-calc: no calculation answers " + quoted(query) +
                 "; quelm-calc list shows them all\n";
    output.status = exit_status::refused;
    return output;
  }
  if (json) {
    JSON_WRITER writer;
    writer.begin_array();
    for (const MODE_ROW* found_row : found) {
      const MODE_ROW& row = *found_row;
      writer.begin_object()
          .key("slug")
          .string(row.slug)
          .key("mode")
          .integer(row.mode)
          .key("menu")
          .string(menu_path(row))
          .key("inputs")
          .begin_array(JSON_LAYOUT::one_line);
      for (std::size_t i = 0; i < input_count(row); ++i) {
        writer.string(prompt_text(row, i));
      }
      writer.end_array().end_object();
    }
    writer.end_array();
    return printed(writer.text());
  }
  std::string text;
  for (const MODE_ROW* found_row : found) {
    const MODE_ROW& row = *found_row;
    text += std::string(row.slug) + "  " + menu_path(row);
    if (!row.note.empty()) text += " - " + std::string(row.note);
    text += "\n";
    for (const std::string& line : listed_inputs(row)) {
      text += "  " + line + "\n";
    }
  }
  return printed(text);
}

TOOL_OUTPUT run_calculation(std::string_view slug,
                            const std::vector<std::string>& values,
                            CALCULATION_OUTPUT output,
                            const std::string& base_url,
                            const std::string& record_path) {
  const MODE_ROW* row = find_mode_by_slug(slug);
  if (row == nullptr) return usage_error(unknown_slug_message(slug));
  const bool one_shot = row->family == MODE_FAMILY::one_shot;
  // With a file, the values given fill the first inputs and the file the
  // rest; a conversion's one value comes from the command line.
  const bool from_record = !record_path.empty() && !one_shot;
  if (from_record ? values.size() > input_count(*row)
                  : values.size() != input_count(*row)) {
    return usage_error(wrong_count_message(*row, values.size()));
  }
  std::vector<std::string> ascii_values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string value = number_text_in_ascii(values[i]);
    // A decimal comma reads as a typed or pasted one does ("70,5" is 70.5),
    // and a number that reads two ways ("1,234") is refused as a paste is.
    if (value.find(',') != std::string::npos) {
      if (const auto ambiguous = ambiguous_paste(value)) {
        return usage_error(quoted(values[i]) + " (" + prompt_text(*row, i) +
                           "): " + *ambiguous);
      }
      if (const auto number = pasted_number(value);
          number && trimmed(value) == value) {
        value = *number;
      }
    }
    if (const auto error = value_error(value, prompt_text(*row, i))) {
      return usage_error(*error);
    }
    ascii_values.push_back(value);
  }

  HEADLESS_CALCULATOR terminal(base_url);
  prepare_terminal(terminal);
  if (!record_path.empty()) {
    if (const std::string error = open_record_file(terminal, record_path);
        !error.empty()) {
      return {"", "quelm-calc: " + terminal_lines(error) + "\n",
              exit_status::refused};
    }
  }
  QUELM_MEDICAL_CALCULATOR_APPLICATION& application = terminal.application;
  // Each value goes the window's way: placed in the input line, then ENTER;
  // a one-shot conversion converts the input line when its command runs.
  // An input the command line does not give takes the value the file
  // proposes, as ENTER alone takes it in the window.
  if (!one_shot) application.on_command(row->menu_130_command);
  // With a file, every value given overrides the file; fewer values fill,
  // in order, the inputs that the file holds no value for.
  const bool all_given = values.size() == input_count(*row);
  std::vector<std::string> entered;  // Each input's text, as ENTER took it.
  std::vector<std::string> shown;    // Each as the command line gave it.
  std::size_t next_value = 0;
  for (std::size_t i = 0; i < input_count(*row); ++i) {
    const RECORD_PROPOSAL* proposal = terminal.window.waiting_proposal();
    const bool from_file = from_record && !all_given && proposal != nullptr &&
                           proposal->refusal.empty();
    if (from_file) {
      entered.push_back(proposal->entry);
      shown.push_back(proposal->entry);
    } else if (next_value < values.size()) {
      // A leading "+" is a decimal number's sign on a command line; the
      // input line never holds one.
      const std::string_view value = ascii_values[next_value];
      entered.emplace_back(value.starts_with('+') ? value.substr(1) : value);
      shown.push_back(values[next_value]);
      ++next_value;
    } else {
      return {"",
              "quelm-calc: " + record_path + " gives no value for " +
                  prompt_text(*row, i) +
                  (proposal != nullptr ? ": " + proposal->refusal
                                       : ": it holds none") +
                  "; give the values it does not hold after the slug\n",
              exit_status::refused};
    }
    terminal.window.set_input_line(entered.back());
    application.on_command(one_shot ? row->menu_130_command
                                    : control_id::enter);
    if (!terminal.services.messages.empty()) {
      // The calculation refused the entry and waits for another, which a
      // command line cannot give.
      const std::string& message = terminal.services.messages.front();
      TOOL_OUTPUT refusal{"",
                          "quelm-calc: " + quoted(shown.back()) +
                              " is not an entry of " + prompt_text(*row, i) +
                              ":\n" + terminal_lines(message) + "\n",
                          exit_status::refused};
      if (output == CALCULATION_OUTPUT::json) {
        refusal.out = refusal_json(*row, i, shown.back(), message);
      }
      return refusal;
    }
  }
  if (next_value < values.size()) {
    return usage_error(std::to_string(values.size()) +
                       (values.size() == 1 ? " value was" : " values were") +
                       " given, but " + record_path + " left only " +
                       std::to_string(next_value) + " of the inputs of " +
                       std::string(row->slug) + " without a value");
  }

  TOOL_OUTPUT answer;
  switch (output) {
    case CALCULATION_OUTPUT::result:
      answer = printed(terminal.window.input_line() + "\n");
      // The cautions go beside the bare result, where a script does not
      // read them as the result.
      for (const std::string& caution : terminal.window.report_cautions()) {
        answer.err += "caution: " + caution + "\n";
      }
      break;
    case CALCULATION_OUTPUT::json:
      answer = printed(calculation_json(*row, entered, terminal));
      break;
    case CALCULATION_OUTPUT::log:
      answer =
          printed(plain_log(terminal.window.log_control(), output_columns()));
      break;
    case CALCULATION_OUTPUT::fhir:
      answer = printed(terminal.window.result_as_fhir());
      break;
  }
  // A calculation that gave no result has failed, whatever was printed; a
  // one-shot conversion too (a value beyond the range of numbers).
  if (terminal.window.input_line().empty()) {
    answer.err +=
        "quelm-calc: " + terminal_lines(terminal.window.record().report_text) +
        "\n";
    answer.status = exit_status::refused;
  }
  return answer;
}

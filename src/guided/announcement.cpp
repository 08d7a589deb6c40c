// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/announcement.h"

#include <optional>
#include <string_view>

#include "model/text_routines.h"

namespace {

bool is_highlighted(const LOG_LINE& line) {
  return line.format == coloured(highlight_colour);
}

// A report line "label : value (unit) " in its parts.
struct REPORT_LINE {
  std::string_view label;
  std::string_view value;
  std::string_view bracket;  // Unit or classification, without brackets.
};

std::optional<REPORT_LINE> report_line(std::string_view text) {
  text = trimmed(text);
  const std::size_t separator = text.find(" : ");
  if (separator == std::string_view::npos) return std::nullopt;
  REPORT_LINE line{trimmed(text.substr(0, separator)),
                   trimmed(text.substr(separator + 3)),
                   {}};
  const std::size_t open = line.value.find(" (");
  if (open != std::string_view::npos && line.value.ends_with(')')) {
    line.bracket = line.value.substr(open + 2);
    line.bracket.remove_suffix(1);
    line.value = line.value.substr(0, open);
  }
  return line;
}

// "BMI 142.857, obese level 4 zone", "eGFR 61.2 mL/min/1.73m²": a unit (one
// word) follows the value, a classification (several words) after a comma.
std::string spoken(const REPORT_LINE& line) {
  std::string text(line.label);
  text += ' ';
  text += line.value;
  if (!line.bracket.empty()) {
    text += line.bracket.find(' ') == std::string_view::npos ? " " : ", ";
    text += line.bracket;
  }
  return text;
}

void add_sentence(std::string& text, std::string_view sentence) {
  if (sentence.empty()) return;
  if (!text.empty()) text += text.ends_with('.') ? " " : ". ";
  text += sentence;
}

}  // namespace

std::string spoken_number(std::string text) {
  if (text == "inf") return "infinity";
  if (text == "-inf") return "minus infinity";
  if (text == "nan" || text == "-nan") return "not a number";
  return text;
}

std::string report_announcement(const LOG_CONTROL& log,
                                const std::string& result_text,
                                const std::vector<std::string>& cautions,
                                const std::vector<std::string>& notes) {
  // The lines to say, by index: first the marked line that carries the
  // result, then every other marked line of the report (a dose with its
  // interval and the clearance; both risks of the KFRE) and each GFR
  // category with the line above it, the value it classifies, in the
  // report's order.
  const std::vector<LOG_LINE>& lines = log.lines();
  std::vector<bool> said(lines.size(), false);
  std::optional<std::size_t> result_line;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<REPORT_LINE> parts = report_line(lines[i].text);
    if (parts && parts->label == "GFR category" && i > 0) {
      said[i] = said[i - 1] = true;
    }
    if (!is_highlighted(lines[i])) continue;
    said[i] = true;
    if (parts && !result_line && !result_text.empty() &&
        parts->value == result_text) {
      result_line = i;
    }
  }
  std::vector<std::size_t> order;
  if (result_line) order.push_back(*result_line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (said[i] && i != result_line) order.push_back(i);
  }
  std::string text;
  for (std::size_t i : order) {
    // A line that is no "label : value" line ("No result: ...") is said as
    // it reads.
    const std::optional<REPORT_LINE> parts = report_line(lines[i].text);
    add_sentence(text,
                 parts ? spoken(*parts) : std::string(trimmed(lines[i].text)));
  }
  for (const std::string& caution : cautions) {
    add_sentence(text, "Caution: " + caution);
  }
  for (const std::string& note : notes) add_sentence(text, note);
  return text;
}

std::string highlighted_line(const LOG_CONTROL& log) {
  for (const LOG_LINE& line : log.lines()) {
    if (is_highlighted(line)) return std::string(trimmed(line.text));
  }
  return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/log_control.h"

#include "model/report_lines.h"

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (true) {
    const std::size_t found = text.find(report_line_break, start);
    if (found == std::string_view::npos) break;
    result.emplace_back(text.substr(start, found - start));
    start = found + report_line_break.size();
  }
  result.emplace_back(text.substr(start));
  return result;
}

LOG_CONTROL::LOG_CONTROL() : lines_(1) {}

void LOG_CONTROL::set_text(std::string_view text) {
  lines_.clear();
  for (auto& line : split_lines(text)) lines_.push_back({std::move(line), {}});
  ++revision_;
  ++text_revision_;
}

void LOG_CONTROL::set_lines(std::vector<LOG_LINE> lines) {
  lines_ = std::move(lines);
  if (lines_.empty()) lines_.emplace_back();
  ++revision_;
  ++text_revision_;
}

std::string LOG_CONTROL::text() const {
  std::string result;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) result += report_line_break;
    result += lines_[i].text;
  }
  return result;
}

bool LOG_CONTROL::empty() const {
  return lines_.size() == 1 && lines_.front().text.empty();
}

void LOG_CONTROL::replace_line(int index, std::string_view text) {
  if (!has_line(index)) return;
  const auto position = lines_.begin() + index;
  const LOG_FORMAT format = position->format;
  auto pieces = split_lines(text);
  position->text = std::move(pieces.front());
  std::vector<LOG_LINE> added;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    added.push_back({std::move(pieces[i]), format});
  }
  lines_.insert(position + 1, added.begin(), added.end());
  ++revision_;
  ++text_revision_;
}

void LOG_CONTROL::insert_lines(int index, const std::vector<std::string>& texts,
                               const LOG_FORMAT& format) {
  if (index < 0 || index > line_count() || texts.empty()) return;
  std::vector<LOG_LINE> added;
  for (const std::string& text : texts) added.push_back({text, format});
  lines_.insert(lines_.begin() + index, added.begin(), added.end());
  ++revision_;
  ++text_revision_;
}

void LOG_CONTROL::colour_line(int index, COLOUR text_colour) {
  set_line_format(index, coloured(text_colour));
}

void LOG_CONTROL::set_line_format(int index, const LOG_FORMAT& format) {
  if (!has_line(index)) return;
  lines_[static_cast<std::size_t>(index)].format = format;
  ++revision_;
}

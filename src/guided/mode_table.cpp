// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/mode_table.h"

#include <stdexcept>

#include "guided/guided_texts.h"
#include "guided/modes/mode_rows.h"
#include "model/report_lines.h"

std::string title_of(const MODE_ROW& row) {
  if (!row.title.empty()) return std::string(row.title);
  std::string title(row.item_text);
  title += ' ';
  return title;
}

std::string MODE_ROW::list_line(int n) const {
  // "1." to "5." are the window's item number texts; the drug dosing modes
  // number their prompts on to "8." in the same way.
  if (n < 1 || n > static_cast<int>(prompts.size())) {
    throw std::out_of_range("no prompt " + std::to_string(n) + " in mode " +
                            std::to_string(mode));
  }
  return std::to_string(n) + "." +
         std::string(prompts[static_cast<std::size_t>(n - 1)].text);
}

std::string MODE_ROW::input_list() const {
  std::string list;
  for (int n = 1; n <= static_cast<int>(prompts.size()); ++n) {
    if (n > 1) list += report_line_break;
    list += list_line(n);
  }
  return list;
}

std::optional<int> MODE_ROW::prompt_of_step(int step_code) const {
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    if (prompts[i].step_code == step_code) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::span<const MODE_ROW> mode_table() {
  return modes::mode_rows;
}

const MODE_ROW* find_mode(int mode) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

const MODE_ROW* find_mode_by_command(int command) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.menu_130_command == command || row.menu_131_command == command) {
      return &row;
    }
  }
  return nullptr;
}

const MODE_ROW* find_mode_by_slug(std::string_view slug) {
  for (const MODE_ROW& row : mode_table()) {
    if (row.slug == slug) return &row;
  }
  return nullptr;
}

const MODE_ROW& required_mode(std::string_view slug) {
  const MODE_ROW* row = find_mode_by_slug(slug);
  if (row == nullptr) {
    throw std::logic_error("no calculation " + std::string(slug) +
                           " in the mode table");
  }
  return *row;
}

std::string mode_header(const MODE_ROW& row) {
  std::string header(fixed_text::mode_prefix_text);
  header += title_of(row);
  header += report_line_break;
  header += fixed_text::hint_text;
  header += report_line_break;
  header += report_line_break;
  return header;
}

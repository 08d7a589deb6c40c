// SPDX-License-Identifier: GPL-3.0-or-later
// Locating, colouring and rewriting the prompt lines of a guided calculation
// in the output log. Prompt n stands on line n + 4 (1-based) while the log
// holds the hint line, and on line n + 3 once the hint is gone; the count is
// taken afresh from the log's text at every call. The operations change only
// the log; they report nothing, and a line past the end is left alone.
#pragma once

#include <string>

#include "display/log_control.h"

class OUTPUT_LOG {
 public:
  // Prompt n in the highlight colour, every other line in black.
  void select_prompt_line(LOG_CONTROL& log, int n) const;
  // Prompt n in the highlight colour; other lines keep their colour.
  void mark_prompt_line(LOG_CONTROL& log, int n) const;
  // Prompt n's characters replaced by text; the line break after it stays.
  void write_prompt_value(LOG_CONTROL& log, int n, std::string text) const;

 private:
  int prompt_line_number(const LOG_CONTROL& log, int n) const;
};

// Line n (1-based) in the highlight colour, every other line in black.
void select_log_line(LOG_CONTROL& log, int n);
// The "MODE : " line, the log's second, in the highlight colour.
void mark_second_log_line(LOG_CONTROL& log);
// The characters of the log's second line replaced by text.
void replace_log_line_1(LOG_CONTROL& log, std::string text);

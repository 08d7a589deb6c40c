// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/output_log.h"

#include "guided/guided_texts.h"

int OUTPUT_LOG::prompt_line_number(const LOG_CONTROL& log, int n) const {
  // The header is an empty line, the "MODE : " line, the hint (until the
  // report replaces it) and an empty line; the prompts follow.
  const bool has_hint =
      log.text().find(fixed_text::hint_text) != std::string::npos;
  return n + 3 + (has_hint ? 1 : 0);
}

void OUTPUT_LOG::select_prompt_line(LOG_CONTROL& log, int n) const {
  select_log_line(log, prompt_line_number(log, n));
}

void OUTPUT_LOG::mark_prompt_line(LOG_CONTROL& log, int n) const {
  log.colour_line(prompt_line_number(log, n) - 1, highlight_colour);
}

void OUTPUT_LOG::write_prompt_value(LOG_CONTROL& log, int n,
                                    std::string text) const {
  log.replace_line(prompt_line_number(log, n) - 1, text);
}

void select_log_line(LOG_CONTROL& log, int n) {
  // The line count is asked again on every pass.
  for (int i = 1; i <= log.line_count(); ++i) {
    log.colour_line(i - 1, i == n ? highlight_colour : black_colour);
  }
}

void mark_second_log_line(LOG_CONTROL& log) {
  log.colour_line(1, highlight_colour);
}

void replace_log_line_1(LOG_CONTROL& log, std::string text) {
  log.replace_line(1, text);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of every log line as one letter each: 'h' highlight, 'c'
// caution, 'b' black, 'a' automatic (the control's default). A test compares a
// whole log at once.
#pragma once

#include <string>

#include "display/log_control.h"

inline std::string colours(const LOG_CONTROL& log) {
  std::string result;
  for (const LOG_LINE& line : log.lines()) {
    if (line.format.effects & effect::automatic_text_colour) {
      result += 'a';
    } else {
      const COLOUR colour = line.format.text_colour;
      result += colour == highlight_colour ? 'h'
                : colour == caution_colour ? 'c'
                                           : 'b';
    }
  }
  return result;
}

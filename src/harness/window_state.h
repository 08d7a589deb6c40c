// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a headless calculator as text or as JSON: the input line and
// the output log, the main window's fields and what the window asked of the
// platform. It changes nothing; it only reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "display/log_control.h"
#include "harness/headless_calculator.h"
#include "model/json_writer.h"

// How a log line looks: "auto" (the control's default colour), "highlight",
// "caution" or "black".
std::string_view colour_name(const LOG_FORMAT& format);

// The columns a terminal's lines hold where the output is no terminal.
inline constexpr std::size_t terminal_columns = 80;

// The log's lines as a terminal of width columns shows them: each wrapped at
// its blanks to the width (a no-break space holds a number and its unit
// together), each row ended by "\n"; nothing for an empty log.
std::string plain_log(const LOG_CONTROL& log,
                      std::size_t width = terminal_columns);

// The same, each line's first row led by "> " where the line is highlighted
// and by two blanks otherwise, its other rows by two blanks, so that the
// highlight shows on a terminal without colour.
std::string marked_log(const LOG_CONTROL& log,
                       std::size_t width = terminal_columns);

// The log as a list of {text, colour}; an empty log is an empty list.
void write_log(JSON_WRITER& json, const LOG_CONTROL& log);

// An operand as the JSON shows it: the shortest text that reads back as the
// same double, or "inf", "-inf", "nan".
std::string operand_text(double value);

// The input line on the first line, then the marked log.
std::string window_text(const HEADLESS_CALCULATOR& calculator);

// The whole state: the fields of the main window and what it asked of the
// platform.
std::string window_json(const HEADLESS_CALCULATOR& calculator);

// SPDX-License-Identifier: GPL-3.0-or-later
// What quelm-calc needs of the operating system: reading standard input,
// writing an output in one piece, telling a terminal from a pipe, and finding
// its own folder. It knows nothing of the calculator.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/key_tokens.h"
#include "harness/recording_window_services.h"

// Exit statuses of quelm-calc.
namespace exit_status {
inline constexpr int done = 0;
inline constexpr int refused = 1;  // An entry was refused, or no result.
inline constexpr int usage = 2;    // Something on the command line is wrong.
// Standard output could not be written, or memory ran out.
inline constexpr int output_failed = 3;
}  // namespace exit_status

// Everything a command prints, built in full before any of it is written, so
// that a failure never leaves half an answer on the terminal.
struct TOOL_OUTPUT {
  std::string out;  // Standard output.
  std::string err;  // Standard error.
  int status = exit_status::done;
};

// The columns of the terminal that standard output is, or 80 when it is none:
// the width the log's lines are wrapped to.
std::size_t output_columns();

// A successful answer on standard output.
TOOL_OUTPUT printed(std::string text);

// A usage error: the message on standard error and exit status 2.
TOOL_OUTPUT usage_error(std::string_view message);

// Writes the whole text to a file descriptor; false when the system refused
// part of it (a closed descriptor, a full disk, a reader that went away).
bool write_all(int descriptor, std::string_view text);

// Standard input piece by piece as it arrives, until its end or until
// on_piece returns false; returns the system's reason when it could not be
// read, and nothing otherwise.
std::string read_standard_input(
    const std::function<bool(std::string_view)>& on_piece);

bool standard_input_is_terminal();

// The folder of the running program, where its pages are found.
std::string program_directory(const char* argv0);

// The text with its "\r\n" line breaks as the terminal's "\n".
std::string terminal_lines(std::string_view text);

// The width that help texts are broken to.
inline constexpr std::size_t terminal_width = 78;

// The text broken into lines of at most width characters, at blanks.
std::string wrapped(std::string_view text, std::size_t width);

// A text for the terminal: line breaks and tabs kept, every other control
// character, each bidirectional control and each byte of invalid UTF-8
// escaped (\x1b, \u0085, \u202e, \xff).
std::string terminal_safe(std::string_view text);

// The message boxes for standard error, from the one that was number
// first_total of all ever shown; the messages let go before the kept ones
// are counted in one line.
std::string messages_text(const RECENT_TEXTS& messages,
                          std::size_t first_total = 0);

// The beeps for standard error, where a key was refused (a full input line,
// a point or digit that would not make a number, an operator on a line that
// is not a number): one line with their count, nothing for none.
std::string beeps_text(std::size_t count);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_io.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "harness/window_state.h"
#include "model/text_routines.h"

TOOL_OUTPUT printed(std::string text) {
  return {std::move(text), "", exit_status::done};
}

TOOL_OUTPUT usage_error(std::string_view message) {
  return {"", "quelm-calc: " + std::string(message) + "\n", exit_status::usage};
}

bool write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string read_standard_input(
    const std::function<bool(std::string_view)>& on_piece) {
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count == 0) return {};
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    if (!on_piece(std::string_view(buffer, static_cast<std::size_t>(count)))) {
      return {};
    }
  }
}

bool standard_input_is_terminal() {
  return ::isatty(STDIN_FILENO) == 1;
}

std::string program_directory(const char* argv0) {
  std::error_code error;
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return program.parent_path().string();
  // Without /proc the name the program was started by is the best guess.
  const std::filesystem::path started(argv0 == nullptr ? "" : argv0);
  return std::filesystem::absolute(started, error).parent_path().string();
}

std::string terminal_lines(std::string_view text) {
  return replace_all(text, "\r\n", "\n");
}

std::string wrapped(std::string_view text, std::size_t width) {
  std::string result;
  std::size_t line_start = 0;
  std::size_t word_start = 0;
  while (word_start < text.size()) {
    std::size_t word_end = text.find(' ', word_start);
    if (word_end == text.npos) word_end = text.size();
    const std::size_t line_length = result.size() - line_start;
    const std::size_t word_length = word_end - word_start;
    if (line_length > 0 && line_length + 1 + word_length > width) {
      result += '\n';
      line_start = result.size();
    } else if (line_length > 0) {
      result += ' ';
    }
    result += text.substr(word_start, word_length);
    word_start = word_end + 1;
  }
  return result;
}

std::string terminal_safe(std::string_view text) {
  // quoted_text escapes what a terminal must not receive; its quotes and the
  // escapes of quotes and backslashes are not wanted here.
  std::string safe;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    const std::size_t taken = length == 0 ? 1 : length;
    const std::string_view character = text.substr(i, taken);
    const bool control = is_control_character(character) && character != "\n" &&
                         character != "\t";
    if (length == 0 || control || is_bidirectional_control(character)) {
      const std::string escaped = quoted_text(character);
      safe += escaped.substr(1, escaped.size() - 2);
    } else {
      safe += character;
    }
    i += taken;
  }
  return safe;
}

std::string messages_text(const RECENT_TEXTS& messages,
                          std::size_t first_total) {
  std::string text;
  if (first_total < messages.dropped) {
    const std::string count = std::to_string(messages.dropped - first_total);
    text.append("(").append(count).append(" earlier messages not kept)\n");
  }
  const std::size_t first =
      first_total > messages.dropped ? first_total - messages.dropped : 0;
  for (std::size_t i = first; i < messages.size(); ++i) {
    text += "message: " + terminal_safe(terminal_lines(messages[i])) + "\n";
  }
  return text;
}

std::string beeps_text(std::size_t count) {
  if (count == 0) return {};
  return (count == 1 ? std::string("beep: ")
                     : std::to_string(count) + " beeps: ") +
         "the window refused " + (count == 1 ? "a key" : "keys") + "\n";
}

std::size_t output_columns() {
  winsize size{};
  if (isatty(STDOUT_FILENO) != 0 &&
      ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return terminal_columns;
}

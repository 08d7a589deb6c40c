// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interactive.h"

#include <fcntl.h>
#include <poll.h>
#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/terminal_io.h"
#include "guided/mode_table.h"
#include "harness/key_tokens.h"
#include "harness/snapshot_json.h"
#include "harness/window_state.h"
#include "input/virtual_keys.h"
#include "model/json_writer.h"
#include "model/number_characters.h"
#include "model/text_routines.h"

namespace {

constexpr std::string_view prompt = "quelm> ";

// What one line of tokens changed, as the terminal shows it: drawn from the
// snapshots of its events, at most the last RECENT_TEXTS::kept messages and
// addresses of them.
// Whether a line is a number alone, written as a paste may write it ("70",
// "70,5", "-2", "١٧٠"): a terminal user types a number and presses Return
// to enter it. Anything else on the line makes it a line of tokens.
bool is_number_line(std::string_view line) {
  const std::string ascii = number_text_in_ascii(line);
  const std::string_view text = trimmed(ascii);
  const std::string_view body = text.starts_with('-') ? text.substr(1) : text;
  return !body.empty() &&
         body.find_first_not_of("0123456789.,") == std::string_view::npos &&
         body.find_first_of("0123456789") != std::string_view::npos;
}

TOOL_OUTPUT answer_line(HEADLESS_CALCULATOR& terminal,
                        const std::string& line) {
  // A number alone is pasted into the input line and entered, as ENTER
  // would after it; a paste that is refused ("1,234" reads two ways) enters
  // nothing.
  const bool enters_number = is_number_line(line);
  KEY_SCRIPT script;
  if (enters_number) {
    script.events = {EVENT(EVENT_KIND::paste, 0, std::string(trimmed(line))),
                     EVENT(EVENT_KIND::key, virtual_key::return_key)};
  } else {
    script = parse_key_script(line);
  }
  if (!script.error.empty()) {
    return {"", "quelm-calc: " + script.error + "\n"};
  }
  bool log_changed = false;
  RECENT_TEXTS messages;
  RECENT_TEXTS opened;
  std::size_t beeps = 0;
  bool copied = false;
  for (const EVENT& event : script.events) {
    // Once the window has closed (EXIT) the program would have ended.
    if (terminal.services.closed) break;
    const EVENT_SNAPSHOT snapshot = send_event_for_snapshot(terminal, event);
    log_changed = log_changed || snapshot.log.has_value();
    const bool paste_refused =
        event.kind == EVENT_KIND::paste &&
        std::ranges::any_of(snapshot.requests, [](const PLATFORM_REQUEST& r) {
          return r.kind == REQUEST::show_message;
        });
    for (const PLATFORM_REQUEST& request : snapshot.requests) {
      switch (request.kind) {
        case REQUEST::show_message:
          messages.add(request.text);
          break;
        case REQUEST::open_url:
          opened.add(request.text);
          break;
        case REQUEST::beep:
          ++beeps;
          break;
        case REQUEST::set_clipboard:
          copied = true;
          break;
        default:
          break;  // Focus and selections have nothing to show here.
      }
    }
    if (enters_number && paste_refused) break;
  }

  TOOL_OUTPUT answer{terminal.window.input_line() + "\n",
                     messages_text(messages, 0) + beeps_text(beeps)};
  if (log_changed)
    answer.out += marked_log(terminal.window.log_control(), output_columns());
  for (const std::string& address : opened) {
    answer.out += "opened " + percent_encoded(address) + "\n";
  }
  if (copied) answer.out += "copied to the clipboard\n";
  return answer;
}

// What the end of the session says of a calculation that waits for an
// entry: nothing when none waits.
std::string left_calculation_text(const HEADLESS_CALCULATOR& terminal) {
  if (terminal.window.step() == idle_step) return {};
  const MODE_ROW* row = find_mode(terminal.window.mode());
  const std::string title =
      row != nullptr ? std::string(trimmed(title_of(*row))) : "";
  return wrapped("quelm-calc: the calculation in progress, " + title +
                     ", is left unfinished; its entries are gone.",
                 terminal_width) +
         "\n";
}

// The words that Tab completes in the session: the tokens, the slugs and the
// session's own commands.
const std::vector<std::string>& session_words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all = {"help", "quit"};
    for (std::string_view token : token_names()) all.emplace_back(token);
    for (const MODE_ROW& row : mode_table()) all.emplace_back(row.slug);
    return all;
  }();
  return words;
}

// Readline's generator: the state is 0 on the first call for a word.
char* next_completion(const char* start, int state) {
  static std::size_t next = 0;
  if (state == 0) next = 0;
  const std::vector<std::string>& words = session_words();
  while (next < words.size()) {
    const std::string& word = words[next++];
    if (word.starts_with(start)) return strdup(word.c_str());
  }
  return nullptr;
}

// Signals while a line is read. Readline catches none itself: its own
// handling of Ctrl+C would empty the line and go on reading, where the session
// ends the line as cancelled. Each handler only notes its signal and wakes
// the key reader through a pipe (no signal can then slip in between a check
// and the wait for a key), and the key reader acts on it as readline would:
// - Ctrl+C (SIGINT) hands readline Ctrl+C's own character, which ends the
//   line as cancelled; the session's state and log stay as they were.
// - SIGTERM and SIGHUP (a terminal window closed) end the session: the
//   terminal gets back the modes it had before the line was read (echo, line
//   editing, no bracketed paste), then the signal takes its default course.
// - Ctrl+Z (SIGTSTP) stops the session the same way, and on its return the
//   terminal is set up again and the line drawn again, as it was.
// - Ctrl+\ (SIGQUIT) is ignored while a line is read, as shells do, so that
//   it cannot end the session with a calculation in progress.
volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t caught_signal = 0;
int wake_pipe[2] = {-1, -1};
bool line_cancelled = false;
constexpr int cancel_key = 3;  // Ctrl+C.

extern "C" void on_signal(int number) {
  const int saved_errno = errno;
  if (number == SIGINT) {
    interrupted = 1;
  } else {
    caught_signal = number;
  }
  const char wake = 0;
  [[maybe_unused]] const ssize_t written = ::write(wake_pipe[1], &wake, 1);
  errno = saved_errno;
}

void catch_signal(int number) {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // No restart: the wait for a key must end.
  sigaction(number, &action, nullptr);
}

// The signal's default course with readline's terminal modes undone: the
// session ends (SIGTERM, SIGHUP) or stops until it is continued (SIGTSTP).
void take_default_course(int number) {
  rl_cleanup_after_signal();
  std::signal(number, SIG_DFL);
  std::raise(number);
  // Only a stop comes back here.
  catch_signal(number);
  rl_reset_after_signal();
  rl_forced_update_display();
}

int read_key(FILE* stream) {
  while (true) {
    if (const int number = caught_signal; number != 0) {
      caught_signal = 0;
      take_default_course(number);
      continue;
    }
    if (interrupted != 0) {
      interrupted = 0;
      return cancel_key;
    }
    pollfd waits[2] = {{fileno(stream), POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return EOF;
    }
    if ((waits[1].revents & POLLIN) != 0) {
      char drained[16];
      while (::read(wake_pipe[0], drained, sizeof drained) > 0) {
      }
      continue;
    }
    unsigned char key = 0;
    const ssize_t count = ::read(fileno(stream), &key, 1);
    if (count == 1) return key;
    if (count == 0 || errno != EINTR) return EOF;
  }
}

// The typed text stays in sight, marked "^C" after its end as a shell marks
// it: drawn while readline still holds the terminal, since giving it back
// (bracketed paste off) returns the cursor to the start of the row.
int cancel_line(int, int) {
  line_cancelled = true;
  rl_point = rl_end;
  rl_redisplay();
  std::fputs("^C", rl_outstream);
  std::fflush(rl_outstream);
  rl_done = 1;
  return 0;
}

// Ctrl+\ is ignored for as long as a line is read; afterwards SIGQUIT has
// the course it had before.
class QUIT_IGNORED {
 public:
  QUIT_IGNORED() {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    sigaction(SIGQUIT, &ignored, &before_);
  }
  ~QUIT_IGNORED() { sigaction(SIGQUIT, &before_, nullptr); }
  QUIT_IGNORED(const QUIT_IGNORED&) = delete;
  QUIT_IGNORED& operator=(const QUIT_IGNORED&) = delete;

 private:
  struct sigaction before_ {};
};

// One line of the session: with line editing, history and completion when
// both ends are a terminal; otherwise (the output is a pipe or a file) as
// plain text, so that nothing but the answers reaches the output.
class LINE_READER {
 public:
  LINE_READER() : editing_(isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (!editing_) return;
    rl_readline_name = "quelm-calc";
    rl_completion_entry_function = next_completion;
    rl_basic_word_break_characters = const_cast<char*>(" \t");
    rl_catch_signals = 0;
    rl_getc_function = read_key;
    rl_bind_key(cancel_key, cancel_line);
    // Without the pipe a signal still ends the wait for a key, unless it
    // comes just before it.
    if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = -1;
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGTSTP}) {
      catch_signal(number);
    }
  }

  // The next line, or nothing at the end of the input; bad is set when the
  // input could not be read, cancelled when Ctrl+C cancelled the line.
  std::optional<std::string> next(bool& bad, bool& cancelled) {
    bad = false;
    cancelled = false;
    if (editing_) {
      line_cancelled = false;
      const std::unique_ptr<char, decltype(&std::free)> typed(read_line(),
                                                              &std::free);
      if (line_cancelled) {
        cancelled = true;
        write_all(STDOUT_FILENO, "\n");
        return std::string();
      }
      if (!typed) return std::nullopt;
      std::string line(typed.get());
      if (!trimmed(line).empty()) add_history(typed.get());
      return line;
    }
    if (!write_all(STDOUT_FILENO, prompt)) {
      bad = true;
      return std::nullopt;
    }
    std::string line;
    if (!std::getline(std::cin, line)) {
      bad = std::cin.bad();
      return std::nullopt;
    }
    return line;
  }

 private:
  static char* read_line() {
    const QUIT_IGNORED quit_ignored;
    return readline(std::string(prompt).c_str());
  }

  const bool editing_;
};

}  // namespace

int run_interactive(HEADLESS_CALCULATOR& terminal) {
  const std::string greeting =
      std::string(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title) +
      ": type tokens and press Enter; help lists them, quit ends.\n";
  if (!write_all(STDOUT_FILENO, greeting)) return exit_status::output_failed;
  LINE_READER reader;
  while (true) {
    bool bad = false;
    bool cancelled = false;
    const std::optional<std::string> typed = reader.next(bad, cancelled);
    if (cancelled) continue;
    if (!typed) {
      if (bad && std::cin.bad()) {
        write_all(STDERR_FILENO, "quelm-calc: cannot read standard input\n");
        return exit_status::usage;
      }
      if (bad) return exit_status::output_failed;
      // The end of the input (Ctrl+D) ends the session, on a line of its
      // own, and says what it leaves unfinished.
      if (!write_all(STDOUT_FILENO, "\n")) return exit_status::output_failed;
      write_all(STDERR_FILENO, left_calculation_text(terminal));
      return exit_status::done;
    }
    const std::string& line = *typed;
    const std::string_view word = trimmed(line);
    if (word == "quit") return exit_status::done;
    TOOL_OUTPUT answer;
    if (word == "help") {
      answer.out = wrapped("Tokens: " + token_summary() + "; quit ends.",
                           terminal_width) +
                   "\n";
    } else {
      answer = answer_line(terminal, line);
    }
    write_all(STDERR_FILENO, answer.err);
    if (!write_all(STDOUT_FILENO, answer.out))
      return exit_status::output_failed;
    // EXIT closes the window, and with it the program.
    if (terminal.services.closed) return exit_status::done;
  }
}

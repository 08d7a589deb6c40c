// SPDX-License-Identifier: GPL-3.0-or-later
// quelm-calc: the calculator in a terminal. It runs one guided calculation,
// a script of keys and commands, or an interactive session, on the same core
// as the desktop window, and prints what the window would show.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "build_info.h"
#include "cli/calculation_runner.h"
#include "cli/interactive.h"
#include "cli/record_file.h"
#include "cli/terminal_io.h"
#include "guided/mode_table.h"
#include "harness/key_tokens.h"
#include "harness/window_state.h"

namespace {

constexpr std::string_view help_text =
    R"(usage: quelm-calc list [WORDS...] [--json]
       quelm-calc SLUG VALUE... [--result | --json]
       quelm-calc keys TOKENS... [--json]
       quelm-calc keys - [--json]
       quelm-calc [--json]
       quelm-calc help | --help | --version | --completions

list [WORDS...]      every calculation: its slug, its place in the menus and
                     its inputs; with words, only the calculations whose
                     name, slug, method or author hold every word, as the
                     window's Find Calculation lists them
SLUG VALUE...        run one calculation, one value for each input, and print
                     the log as the window shows it at the end; --result
                     prints only the input line, --json the slug, mode, title,
                     inputs, result, report and log
keys TOKENS...       feed key and command tokens to the window and print the
                     input line and the log (highlighted lines led by "> "),
                     message boxes on standard error; --json prints the whole
                     state of the window
keys -               the same with the tokens read from standard input
(no command)         an interactive session on a terminal, with line editing
                     and history; otherwise the tokens are read from standard
                     input as by keys -
help, --help, -h     this text
--version            the version and the licence
--completions        the commands, slugs and tokens, one a line, for shell
                     completion
--                   ends the options: every word after it is a word of the
                     command, even one that begins with "--"

Each VALUE must be a decimal number such as 170, 12.5 or 1e3. A choice input
(sex, patient type, weight unit) takes the number of its entry: 1, 2, ...

)";

constexpr std::string_view help_end = R"(
Tokens after exit are checked but not run: the window has closed. A message
box does not change the exit status of keys.

Exit status: 0 done; 1 an entry was refused or there is no valid result (its
message on standard error); 2 a usage error (an unknown calculation, token or
option, a wrong number of values, a value that is not a number, unreadable
standard input); 3 the output could not be written, or memory ran out.
)";

struct COMMAND_LINE {
  std::vector<std::string> words;
  bool json = false;
  bool result = false;
  bool help = false;
  bool version = false;
  bool completions = false;
  bool fhir = false;
  std::string record_path;  // --from FILE
  bool missing_record_path = false;
  std::string unknown_option;
};

// Options are words that begin with "--" and a letter, wherever they stand
// before a "--"; everything else ("-5", "--5", any word after "--") is a word
// of the command.
COMMAND_LINE read_command_line(int argc, char** argv) {
  COMMAND_LINE line;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (options_ended) {
      line.words.push_back(word);
      continue;
    }
    const bool option = word.size() > 2 && word.starts_with("--") &&
                        std::isalpha(static_cast<unsigned char>(word[2]));
    if (word == "--") {
      options_ended = true;
    } else if (word == "--json") {
      line.json = true;
    } else if (word == "--result") {
      line.result = true;
    } else if (word == "--fhir") {
      line.fhir = true;
    } else if (word == "--from" || word.starts_with("--from=")) {
      // The file's name is the next word, or follows "=".
      if (word != "--from") {
        line.record_path = word.substr(7);
      } else if (i + 1 < argc) {
        line.record_path = argv[++i];
      }
      if (line.record_path.empty()) line.missing_record_path = true;
    } else if (word == "--help" || word == "-h") {
      line.help = true;
    } else if (word == "--version") {
      line.version = true;
    } else if (word == "--completions") {
      line.completions = true;
    } else if (option) {
      if (line.unknown_option.empty()) line.unknown_option = word;
    } else {
      line.words.push_back(word);
    }
  }
  return line;
}

// What shell completion offers for a word of the command: the commands, the
// slugs and the tokens of keys.
std::string completion_words() {
  std::string words = "list\nkeys\nhelp\n";
  for (const MODE_ROW& row : mode_table())
    words += std::string(row.slug) + "\n";
  for (std::string_view token : token_names()) {
    words += std::string(token) + "\n";
  }
  return words;
}

// What keys prints once its script has run: the state, and the messages
// and beeps on standard error.
TOOL_OUTPUT keys_answer(const HEADLESS_CALCULATOR& terminal, bool json) {
  if (json) return printed(window_json(terminal));
  std::string err = messages_text(terminal.services.messages) +
                    beeps_text(terminal.services.beep_count);
  // FILE > Open Patient Data (FHIR)... asks for a file, which a terminal
  // names on the command line.
  if (terminal.services.patient_file_choices > 0) {
    err +=
        "quelm-calc: open-record asks for a file: give it with --from FILE\n";
  }
  return {window_text(terminal), err};
}

// A terminal for keys and the interactive session, with the patient's file
// open when one is given; an error when it cannot be opened.
std::string open_terminal(HEADLESS_CALCULATOR& terminal,
                          const std::string& record_path) {
  prepare_terminal(terminal);
  if (record_path.empty()) return {};
  return open_record_file(terminal, record_path);
}

TOOL_OUTPUT record_refused(const std::string& error) {
  return {"", "quelm-calc: " + error + "\n", exit_status::refused};
}

TOOL_OUTPUT run_keys(std::string_view tokens, bool json,
                     const std::string& base_url,
                     const std::string& record_path) {
  HEADLESS_CALCULATOR terminal(base_url);
  if (const std::string error = open_terminal(terminal, record_path);
      !error.empty()) {
    return record_refused(error);
  }
  const std::string error = check_and_run_key_script(terminal, tokens);
  if (!error.empty()) return usage_error(error);
  return keys_answer(terminal, json);
}

// The tokens are run as they arrive, so that a script of any length, or an
// endless one, runs in the same memory. Nothing is printed before the end,
// so a bad token still leaves nothing but its message, as a script on the
// command line does.
TOOL_OUTPUT run_keys_from_standard_input(bool json, const std::string& base_url,
                                         const std::string& record_path) {
  HEADLESS_CALCULATOR terminal(base_url);
  if (const std::string error = open_terminal(terminal, record_path);
      !error.empty()) {
    return record_refused(error);
  }
  const auto run = [&terminal](const EVENT& event) {
    // Once the window has closed (EXIT) the tokens are only checked.
    if (!terminal.services.closed) send_event(terminal, event);
    return true;
  };
  KEY_SCRIPT_STREAM stream;
  std::string error;
  const std::string read_error =
      read_standard_input([&](std::string_view piece) {
        error = stream.add(piece, run);
        return error.empty();
      });
  if (!read_error.empty()) {
    return usage_error("cannot read standard input: " + read_error);
  }
  if (error.empty()) error = stream.finish(run);
  if (!error.empty()) return usage_error(error);
  return keys_answer(terminal, json);
}

TOOL_OUTPUT run_command(const COMMAND_LINE& line, const std::string& base_url) {
  if (line.version) {
    return printed(version_notice("quelm-calc", build_info::version));
  }
  if (line.completions) return printed(completion_words());
  const bool help_command = !line.words.empty() && line.words.front() == "help";
  if (help_command && line.words.size() > 1) {
    return usage_error("help takes no arguments");
  }
  if ((line.help || help_command) && !line.words.empty() && !help_command) {
    return usage_error("--help takes no arguments");
  }
  if ((line.help || help_command) && (line.json || line.result)) {
    return usage_error("help has no --json or --result");
  }
  if (line.help || help_command) {
    return printed(
        std::string(help_text) +
        wrapped("Tokens, separated by white space: " + token_summary() + ".",
                terminal_width) +
        std::string(help_end));
  }
  if (!line.unknown_option.empty()) {
    return usage_error("unknown option " + quoted(line.unknown_option) +
                       "; quelm-calc --help lists them");
  }
  if (line.missing_record_path) {
    return usage_error("--from needs a file: --from FILE");
  }
  if (line.fhir && (line.words.empty() || line.words.front() == "list")) {
    return usage_error(
        "--fhir belongs to a calculation: quelm-calc SLUG VALUE... --fhir");
  }
  const std::vector<std::string>& words = line.words;
  const std::string command = words.empty() ? "" : words.front();
  if (line.result &&
      (words.empty() || command == "list" || command == "keys")) {
    return usage_error(
        "--result belongs to a calculation: quelm-calc SLUG VALUE... --result");
  }
  if (command == "list") {
    std::string query;
    for (std::size_t i = 1; i < words.size(); ++i) {
      query += (i > 1 ? " " : "") + words[i];
    }
    return list_calculations(line.json, query);
  }
  if (command == "keys") {
    if (words.size() == 1) {
      return usage_error(
          "keys needs tokens, or - to read them from standard input");
    }
    if (words.size() == 2 && words[1] == "-") {
      return run_keys_from_standard_input(line.json, base_url,
                                          line.record_path);
    }
    std::string tokens;
    for (std::size_t i = 1; i < words.size(); ++i) tokens += words[i] + " ";
    if (line.fhir) return usage_error("--fhir belongs to a calculation");
    return run_keys(tokens, line.json, base_url, line.record_path);
  }
  if (words.empty()) {
    return run_keys_from_standard_input(line.json, base_url, line.record_path);
  }
  if (int(line.json) + int(line.result) + int(line.fhir) > 1) {
    return usage_error("--json, --result and --fhir exclude each other");
  }
  const CALCULATION_OUTPUT output = line.json     ? CALCULATION_OUTPUT::json
                                    : line.result ? CALCULATION_OUTPUT::result
                                    : line.fhir   ? CALCULATION_OUTPUT::fhir
                                                  : CALCULATION_OUTPUT::log;
  return run_calculation(command, {words.begin() + 1, words.end()}, output,
                         base_url, line.record_path);
}

}  // namespace

int run_program(int argc, char** argv) {
  // A reader that goes away must give a write error to report, not a signal.
  std::signal(SIGPIPE, SIG_IGN);

  const COMMAND_LINE line = read_command_line(argc, argv);
  const std::string base_url =
      default_base_url(program_directory(argv[0]), build_info::pages);
  if (line.words.empty() && !line.help && !line.version && !line.completions &&
      line.unknown_option.empty() && standard_input_is_terminal()) {
    if (line.json || line.result) {
      write_all(STDERR_FILENO,
                "quelm-calc: an interactive session has no --json or "
                "--result\n");
      return exit_status::usage;
    }
    // The line editor reads the user's characters by the user's locale
    // (UTF-8 "µ"); numbers are read and written with "." whatever it is. A
    // one-shot run needs no locale: it stays in the C locale.
    std::setlocale(LC_ALL, "");
    HEADLESS_CALCULATOR terminal(base_url);
    if (const std::string error = open_terminal(terminal, line.record_path);
        !error.empty()) {
      write_all(STDERR_FILENO, "quelm-calc: " + error + "\n");
      return exit_status::refused;
    }
    return run_interactive(terminal);
  }

  const TOOL_OUTPUT output = run_command(line, base_url);
  write_all(STDERR_FILENO, output.err);
  if (!write_all(STDOUT_FILENO, output.out)) {
    const std::string reason = std::strerror(errno);
    write_all(STDERR_FILENO,
              "quelm-calc: cannot write the output: " + reason + "\n");
    return exit_status::output_failed;
  }
  return output.status;
}

int main(int argc, char** argv) {
  try {
    return run_program(argc, argv);
  } catch (const std::bad_alloc&) {
    // Whatever was being built is gone; the message needs no memory.
    write_all(STDERR_FILENO, "quelm-calc: out of memory\n");
    return exit_status::output_failed;
  }
}

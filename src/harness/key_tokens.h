// SPDX-License-Identifier: GPL-3.0-or-later
// Key tokens: the words of `quelm-calc keys` and of the tests turned into the
// events that the desktop window would send, a button or menu command to the
// event table or a virtual key to the keyboard map, and run against the
// application.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/headless_calculator.h"

// One event from outside the calculator, as the desktop window would send it.
enum class EVENT_KIND {
  command,          // A button or menu command through the application.
  key,              // A virtual key through the keyboard map.
  select_log,       // The user selects the whole log with the mouse.
  clear_selection,  // The user clicks away, so nothing is selected.
  typed,            // A key that types text, decided by its text.
  paste,            // A paste of the clipboard's text.
};

struct EVENT {
  EVENT(EVENT_KIND event_kind, int event_code, std::string event_text = {})
      : kind(event_kind), code(event_code), text(std::move(event_text)) {}

  EVENT_KIND kind;
  int code;          // Command number or virtual key; otherwise unused.
  std::string text;  // The typed or pasted text; otherwise empty.
};

// Sends the event as the desktop window would. Returns whether the core
// took a command as its own; keys and selections always count as taken.
bool send_event(HEADLESS_CALCULATOR& calculator, const EVENT& event);

// "command 1025", "key 13", "typed \"5\"", for messages about an event.
std::string describe(const EVENT& event);

// A whole script is checked before any of it runs, so that a mistyped token
// never leaves the window half-way through a sequence. error names the first
// bad token and what would have been accepted; it is empty for a good script.
struct KEY_SCRIPT {
  std::vector<EVENT> events;
  std::string error;
};

// Tokens are separated by white space; a byte-order mark at the start of the
// text is skipped.
KEY_SCRIPT parse_key_script(std::string_view text);

// The same check without keeping the events: each event goes to on_event as
// its token is read, and reading stops early when on_event returns false.
// Returns what is wrong with the first bad token, empty for a good script.
// A script that must be checked in full before it runs is read twice, once
// with an on_event that keeps nothing: memory then stays flat for any length.
std::string for_each_event(std::string_view text,
                           const std::function<bool(const EVENT&)>& on_event);

// A script read in pieces as they arrive (a pipe), each token checked and
// handed on as soon as it is whole, so that memory stays flat for any length
// of script: only an unfinished token is kept, and a token longer than
// longest_token is an error.
class KEY_SCRIPT_STREAM {
 public:
  static constexpr std::size_t longest_token = 1 << 20;

  // The next piece of the script; returns what is wrong with its first bad
  // token, empty when all is well so far.
  std::string add(std::string_view piece,
                  const std::function<bool(const EVENT&)>& on_event);
  // The end of the script: its last token.
  std::string finish(const std::function<bool(const EVENT&)>& on_event);

 private:
  std::string unfinished_;
  bool started_ = false;
};

// Runs the events in order. Once the window has closed (EXIT) the program
// would have ended, so the events after it are not run.
void run_key_script(HEADLESS_CALCULATOR& calculator,
                    const std::vector<EVENT>& events);

// Checks the whole script, then runs it event by event without keeping the
// events. Returns what is wrong with the script, empty once it ran.
std::string check_and_run_key_script(HEADLESS_CALCULATOR& calculator,
                                     std::string_view text);

// The tokens, for --help and for the message about an unknown token.
std::string token_summary();

// The named tokens (buttons, keys and commands), for shell completion.
std::vector<std::string_view> token_names();

// Every command of the window, from the data they are built from: the push
// buttons of the dialog template in template order, then the items of the
// menu bar and of the right-click menu, each command once.
const std::vector<int>& window_commands();

// A text from the command line or from standard input, quoted for a message:
// control characters are escaped so that they cannot act on the terminal, and
// a very long text is cut short.
std::string quoted(std::string_view text);

// The slugs nearest to a text: those that contain it first, then by edit
// distance; at most count of them, none further away than max_distance.
std::vector<std::string_view> nearest_slugs(std::string_view text,
                                            std::size_t max_distance,
                                            std::size_t count = 3);

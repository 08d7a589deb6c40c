// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/key_tokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "guided/mode_table.h"
#include "input/action_table.h"
#include "input/keyboard_map.h"
#include "model/text_routines.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"

namespace {

std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                         diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

using enum EVENT_KIND;

struct NAMED_TOKEN {
  std::string_view name;
  EVENT_KIND kind;
  int code;
};

constexpr std::size_t named_token_count() {
  std::size_t count = 0;
  for (const ACTION_ROW& row : action_table) {
    for (const ACTION_TOKEN& token : row.tokens) count += !token.name.empty();
  }
  return count;
}

// The named tokens, from the action table: the buttons, the keys without a
// button, and the menu commands that are not calculations. Each is exactly
// one event.
constexpr std::array<NAMED_TOKEN, named_token_count()> named_tokens = [] {
  std::array<NAMED_TOKEN, named_token_count()> tokens{};
  std::size_t i = 0;
  for (const ACTION_ROW& row : action_table) {
    for (const ACTION_TOKEN& token : row.tokens) {
      if (token.name.empty()) continue;
      tokens[i++] = token.key != 0
                        ? NAMED_TOKEN{token.name, key, token.key}
                        : NAMED_TOKEN{token.name, command, row.command};
    }
  }
  return tokens;
}();

// Virtual-key codes run from 1 to 254.
constexpr int first_virtual_key = 1;
constexpr int last_virtual_key = 254;

// The commands of the window in numeric order, for look-ups and messages.
const std::vector<int>& sorted_window_commands() {
  static const std::vector<int> commands = [] {
    std::vector<int> all = window_commands();
    std::sort(all.begin(), all.end());
    return all;
  }();
  return commands;
}

// The commands as runs: "1002, 1011, 1013-1037, ...".
std::string command_ranges() {
  const std::vector<int>& commands = sorted_window_commands();
  std::string text;
  for (std::size_t i = 0; i < commands.size();) {
    std::size_t last = i;
    while (last + 1 < commands.size() &&
           commands[last + 1] == commands[last] + 1)
      ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(commands[i]);
    if (last > i) {
      text += '-';
      text += std::to_string(commands[last]);
    }
    i = last + 1;
  }
  return text;
}

// A whole decimal number without sign, or nothing.
std::optional<int> whole_number(std::string_view digits) {
  int value = 0;
  const char* last = digits.data() + digits.size();
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return {};
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  if (error != std::errc() || end != last) return {};
  return value;
}

bool is_typed_number(std::string_view token) {
  return std::all_of(token.begin(), token.end(),
                     [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// Sends the events of one token to on_event, or returns what is wrong with
// it. stop becomes true when on_event asks to stop.
std::string add_token(std::string_view token,
                      const std::function<bool(const EVENT&)>& on_event,
                      bool& stop) {
  const auto add = [&](EVENT event) {
    if (!stop && !on_event(event)) stop = true;
  };
  if (is_typed_number(token)) {
    // Typed one key at a time: the digit keys and the keypad's decimal key.
    for (const char c : token) {
      add({key,
           c == '.' ? virtual_key::decimal : virtual_key::digit_0 + (c - '0')});
    }
    return {};
  }
  for (const NAMED_TOKEN& named : named_tokens) {
    if (named.name == token) {
      add({named.kind, named.code});
      return {};
    }
  }
  if (token.starts_with("char:")) {
    const std::string_view text = token.substr(5);
    if (utf8_sequence_length(text) != text.size() || !is_printable_text(text)) {
      return quoted(token) +
             " is not a typed character; char:X takes one printable "
             "character, such as char:5, char:, or char:%";
    }
    add({typed, 0, std::string(text)});
    return {};
  }
  if (token.starts_with("paste:")) {
    add({paste, 0, std::string(token.substr(6))});
    return {};
  }
  if (token.starts_with("cmd:")) {
    const auto number = whole_number(token.substr(4));
    if (!number ||
        !std::binary_search(sorted_window_commands().begin(),
                            sorted_window_commands().end(), *number)) {
      return quoted(token) + " is not a command of the window; cmd:N takes " +
             command_ranges();
    }
    add({command, *number});
    return {};
  }
  if (token.starts_with("key:")) {
    const auto number = whole_number(token.substr(4));
    if (!number || *number < first_virtual_key || *number > last_virtual_key) {
      return quoted(token) + " is not a virtual key; key:N takes a code from " +
             std::to_string(first_virtual_key) + " to " +
             std::to_string(last_virtual_key);
    }
    add({key, *number});
    return {};
  }
  if (const MODE_ROW* row = find_mode_by_slug(token)) {
    add({command, row->menu_130_command});
    return {};
  }
  std::string message = "unknown token " + quoted(token);
  // A short token is no typo of a slug, whatever its distance.
  const std::vector<std::string_view> near =
      nearest_slugs(token, std::min<std::size_t>(2, token.size() / 4));
  if (!near.empty()) message += " (did you mean " + std::string(near[0]) + "?)";
  return message + "; the tokens are " + token_summary();
}

}  // namespace

const std::vector<int>& window_commands() {
  static const std::vector<int> commands = [] {
    std::vector<int> all;
    const auto add = [&all](int id) {
      if (std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
    };
    for (const DIALOG_CONTROL& control : main_window_template().controls) {
      if (control.kind == CONTROL_KIND::push_button) add(control.id);
    }
    for (const MENU_ITEM& popup : main_menu()) {
      for (int id : menu_commands(popup)) add(id);
    }
    for (int id : menu_commands(context_menu())) add(id);
    return all;
  }();
  return commands;
}

std::string quoted(std::string_view text) {
  return quoted_text(text);
}

std::vector<std::string_view> nearest_slugs(std::string_view text,
                                            std::size_t max_distance,
                                            std::size_t count) {
  // Beyond this length a text is no typo of a slug.
  constexpr std::size_t longest = 64;
  std::vector<std::pair<std::size_t, std::string_view>> ranked;
  if (text.empty() || text.size() > longest) return {};
  for (const MODE_ROW& row : mode_table()) {
    const bool contains =
        text.size() >= 3 && row.slug.find(text) != row.slug.npos;
    const std::size_t distance = contains ? 0 : edit_distance(text, row.slug);
    if (distance <= max_distance) ranked.emplace_back(distance, row.slug);
  }
  std::stable_sort(
      ranked.begin(), ranked.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> slugs;
  for (std::size_t i = 0; i < ranked.size() && i < count; ++i) {
    slugs.push_back(ranked[i].second);
  }
  return slugs;
}

std::string token_summary() {
  std::string names;
  for (const NAMED_TOKEN& named : named_tokens) {
    if (!names.empty()) names += ' ';
    names += named.name;
  }
  return "a number typed key by key (170, 12.5); " + names +
         "; cmd:N (a command of the window); key:N (a virtual-key code); "
         "char:X (a key that types X, such as char:% or char:,); "
         "paste:TEXT (a paste of TEXT, such as paste:70,5); the slug of a "
         "calculation (quelm-calc list)";
}

namespace {

// A byte-order mark is no token: editors on some systems start a UTF-8 file
// with one.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view white_space = " \t\n\r\v\f";

// The tokens of a text that holds whole tokens only.
std::string for_each_token_event(
    std::string_view text, const std::function<bool(const EVENT&)>& on_event) {
  bool stop = false;
  std::size_t position = text.find_first_not_of(white_space);
  while (position != std::string_view::npos && !stop) {
    const std::size_t end = text.find_first_of(white_space, position);
    const std::string_view token = text.substr(position, end - position);
    std::string error = add_token(token, on_event, stop);
    if (!error.empty()) return error;
    position = text.find_first_not_of(white_space, end);
  }
  return {};
}

}  // namespace

std::string for_each_event(std::string_view text,
                           const std::function<bool(const EVENT&)>& on_event) {
  if (text.starts_with(byte_order_mark)) text.remove_prefix(3);
  return for_each_token_event(text, on_event);
}

std::string KEY_SCRIPT_STREAM::add(
    std::string_view piece, const std::function<bool(const EVENT&)>& on_event) {
  unfinished_.append(piece);
  if (!started_) {
    // The byte-order mark is looked for once three bytes have come.
    if (unfinished_.size() < byte_order_mark.size() &&
        byte_order_mark.starts_with(unfinished_)) {
      return {};
    }
    if (unfinished_.starts_with(byte_order_mark)) unfinished_.erase(0, 3);
    started_ = true;
  }
  // Everything up to the last white space is whole tokens.
  const std::size_t last = unfinished_.find_last_of(white_space);
  if (last != std::string::npos) {
    std::string error = for_each_token_event(
        std::string_view(unfinished_).substr(0, last), on_event);
    if (!error.empty()) return error;
    unfinished_.erase(0, last + 1);
  }
  if (unfinished_.size() > longest_token) {
    return "a token is longer than " + std::to_string(longest_token) +
           " bytes: " + quoted(unfinished_);
  }
  return {};
}

std::string KEY_SCRIPT_STREAM::finish(
    const std::function<bool(const EVENT&)>& on_event) {
  if (!started_ && unfinished_.starts_with(byte_order_mark)) {
    unfinished_.erase(0, 3);
  }
  started_ = true;
  std::string error = for_each_token_event(unfinished_, on_event);
  unfinished_.clear();
  return error;
}

std::vector<std::string_view> token_names() {
  std::vector<std::string_view> names;
  for (const NAMED_TOKEN& named : named_tokens) names.push_back(named.name);
  return names;
}

KEY_SCRIPT parse_key_script(std::string_view text) {
  KEY_SCRIPT script;
  script.error = for_each_event(text, [&script](const EVENT& event) {
    script.events.push_back(event);
    return true;
  });
  if (!script.error.empty()) script.events.clear();
  return script;
}

void run_key_script(HEADLESS_CALCULATOR& calculator,
                    const std::vector<EVENT>& events) {
  for (const EVENT& event : events) {
    if (calculator.services.closed) return;
    send_event(calculator, event);
  }
}

std::string check_and_run_key_script(HEADLESS_CALCULATOR& calculator,
                                     std::string_view text) {
  std::string error = for_each_event(text, [](const EVENT&) { return true; });
  if (!error.empty()) return error;
  for_each_event(text, [&calculator](const EVENT& event) {
    // Once the window has closed (EXIT) the program would have ended.
    if (calculator.services.closed) return false;
    send_event(calculator, event);
    return true;
  });
  return {};
}

bool send_event(HEADLESS_CALCULATOR& calculator, const EVENT& event) {
  switch (event.kind) {
    case EVENT_KIND::command:
      return calculator.application.on_command(event.code);
    case EVENT_KIND::key:
      calculator.window.on_key_down(event.code);
      return true;
    case EVENT_KIND::select_log:
      calculator.services.selection = calculator.window.log_control().lines();
      return true;
    case EVENT_KIND::clear_selection:
      calculator.services.selection.clear();
      return true;
    case EVENT_KIND::typed:
      calculator.window.on_key_down(event.code, event.text);
      return true;
    case EVENT_KIND::paste:
      calculator.window.on_paste(event.text);
      return true;
  }
  return false;
}

std::string describe(const EVENT& event) {
  switch (event.kind) {
    case EVENT_KIND::command:
      return "command " + std::to_string(event.code);
    case EVENT_KIND::key:
      return "key " + std::to_string(event.code);
    case EVENT_KIND::select_log:
      return "selection of the whole log";
    case EVENT_KIND::clear_selection:
      return "selection cleared";
    case EVENT_KIND::typed:
      return "typed " + quoted(event.text);
    case EVENT_KIND::paste:
      return "paste of " + quoted(event.text);
  }
  return "unknown event";
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's interface to the browser page: plain C functions that the
// page's script calls through the WebAssembly module. The page sends what the
// user did (a command, a key with its text, a paste, the log's selection) and
// reads the whole state back as JSON, the same JSON that
// `quelm-calc keys --json` prints. Everything the window asks of the platform
// is recorded, and the page carries out what is new after each call: a message
// box, an address to open, the clipboard, a selection, closing. The page holds
// no calculator logic.
//
// A returned text stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/log_control.h"
#include "harness/headless_calculator.h"
#include "harness/json_writer.h"
#include "harness/key_tokens.h"
#include "harness/window_state.h"

namespace {

std::unique_ptr<HEADLESS_CALCULATOR> calculator;

const char* kept(std::string& store, std::string text) {
  store = std::move(text);
  return store.c_str();
}

// "#rrggbb" of a COLORREF (0x00BBGGRR).
std::string css_colour(COLOUR colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF,
                (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

// The lines with what the page needs to draw them: the colour's name as the
// state JSON gives it, and the colours themselves (null for the control's
// automatic colours).
void write_lines(JSON_WRITER& json, const std::vector<LOG_LINE>& lines) {
  json.begin_array();
  for (const LOG_LINE& line : lines) {
    const LOG_FORMAT& format = line.format;
    json.begin_object(JSON_LAYOUT::one_line)
        .key("text")
        .string(line.text)
        .key("colour")
        .string(colour_name(format))
        .key("text_colour");
    if ((format.effects & effect::automatic_text_colour) != 0) {
      json.null();
    } else {
      json.string(css_colour(format.text_colour));
    }
    json.key("background");
    if ((format.effects & effect::automatic_background) != 0) {
      json.null();
    } else {
      json.string(css_colour(format.background_colour));
    }
    json.key("bold").boolean((format.effects & effect::bold) != 0);
    json.key("italic").boolean((format.effects & effect::italic) != 0);
    json.key("underline").boolean((format.effects & effect::underline) != 0);
    json.end_object();
  }
  json.end_array();
}

std::string_view event_kind_name(EVENT_KIND kind) {
  switch (kind) {
    case EVENT_KIND::command:
      return "command";
    case EVENT_KIND::key:
      return "key";
    case EVENT_KIND::select_log:
      return "select_log";
    case EVENT_KIND::clear_selection:
      return "clear_selection";
    case EVENT_KIND::typed:
      return "typed";
    case EVENT_KIND::paste:
      return "paste";
  }
  return "";
}

}  // namespace

extern "C" {

// Starts the calculator afresh; base_url is the address of the product's
// pages, ending with "/" (the folder of the page itself).
EMSCRIPTEN_KEEPALIVE void quelm_start(const char* base_url) {
  calculator = std::make_unique<HEADLESS_CALCULATOR>(base_url);
}

// A push button or a menu item. Returns whether anybody handled it.
EMSCRIPTEN_KEEPALIVE int quelm_command(int id) {
  return calculator->application.on_command(id) ? 1 : 0;
}

// A key pressed while the window has the focus: its virtual-key code and the
// text it types ("" for none). Returns whether the default handling of the
// page (tab navigation, a space on the focused button) follows.
EMSCRIPTEN_KEEPALIVE int quelm_key(int virtual_key, const char* text) {
  // The core's typing rule decides by the text first, as in the window.
  return calculator->window.on_key_down(virtual_key, text) ? 1 : 0;
}

// Text pasted into the window. Returns whether the core took it.
EMSCRIPTEN_KEEPALIVE int quelm_paste(const char* text) {
  const std::size_t messages = calculator->services.messages.total();
  calculator->window.on_paste(text);
  // Taken when no message refused it.
  return calculator->services.messages.total() == messages ? 1 : 0;
}

// The user's selection in the log, for Copy Selected Area: the lines from
// first_line on, as much of each as is selected, separated by "\n". An empty
// text with a negative first_line is no selection.
EMSCRIPTEN_KEEPALIVE void quelm_select_log(int first_line, const char* text) {
  std::vector<LOG_LINE>& selection = calculator->services.selection;
  selection.clear();
  if (first_line < 0) return;
  const LOG_CONTROL& log = calculator->window.log_control();
  std::string_view rest = text;
  for (int index = first_line;; ++index) {
    const std::size_t end = rest.find('\n');
    LOG_LINE line{std::string(rest.substr(0, end)), {}};
    if (log.has_line(index)) line.format = log.line(index).format;
    selection.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

// The whole state, as `quelm-calc keys --json` prints it.
EMSCRIPTEN_KEEPALIVE const char* quelm_state() {
  static std::string text;
  return kept(text, window_json(*calculator));
}

// The log's lines with their colours, for drawing.
EMSCRIPTEN_KEEPALIVE const char* quelm_log() {
  static std::string text;
  // An empty log is one empty line, and no line at all to look at.
  const LOG_CONTROL& log = calculator->window.log_control();
  JSON_WRITER json;
  write_lines(json, log.empty() ? std::vector<LOG_LINE>{} : log.lines());
  return kept(text, json.text());
}

// How many times the window asked each thing of the platform so far; the
// page carries out what is new since it last looked.
EMSCRIPTEN_KEEPALIVE const char* quelm_requests() {
  static std::string text;
  const RECORDING_WINDOW_SERVICES& services = calculator->services;
  JSON_WRITER json;
  json.begin_object(JSON_LAYOUT::one_line)
      .key("messages")
      .integer(static_cast<long long>(services.messages.total()))
      .key("opened_urls")
      .integer(static_cast<long long>(services.opened_urls.total()))
      .key("clipboard")
      .integer(static_cast<long long>(services.copy_count))
      .key("whole_log_selections")
      .integer(services.whole_log_selections)
      .key("whole_input_line_selections")
      .integer(services.whole_input_line_selections)
      .key("input_line_focus")
      .integer(services.input_line_focus_count)
      .key("window_focus")
      .integer(services.window_focus_count)
      .key("closed")
      .boolean(services.closed)
      .key("announcements")
      .integer(static_cast<long long>(calculator->window.announcement_count()))
      .end_object();
  return kept(text, json.text());
}

// What a screen reader says now: the core's last announcement.
EMSCRIPTEN_KEEPALIVE const char* quelm_announcement() {
  static std::string text;
  return kept(text, calculator->window.announcement());
}

// What the last copy command put on the clipboard: the plain text (CR LF)
// and the lines with their colours, for the HTML flavour; null before any.
EMSCRIPTEN_KEEPALIVE const char* quelm_clipboard() {
  static std::string text;
  const RECORDING_WINDOW_SERVICES& services = calculator->services;
  JSON_WRITER json;
  if (!services.clipboard) {
    json.null();
  } else {
    const CLIPBOARD_CONTENT& content = *services.clipboard;
    json.begin_object().key("text").string(content.text).key("lines");
    write_lines(json, content.lines);
    json.end_object();
  }
  return kept(text, json.text());
}

// The events of a `quelm-calc keys` script, for the page's tests:
// {"events": [{"kind": "command", "code": N}, ...]} with the kinds of
// EVENT_KIND by name, or
// {"error": TEXT} for a script that quelm-calc refuses.
EMSCRIPTEN_KEEPALIVE const char* quelm_parse_keys(const char* tokens) {
  static std::string text;
  const KEY_SCRIPT script = parse_key_script(tokens);
  JSON_WRITER json;
  json.begin_object();
  if (!script.error.empty()) {
    json.key("error").string(script.error);
  } else {
    json.key("events").begin_array();
    for (const EVENT& event : script.events) {
      json.begin_object(JSON_LAYOUT::one_line)
          .key("kind")
          .string(event_kind_name(event.kind))
          .key("code")
          .integer(event.code)
          .key("text")
          .string(event.text)
          .end_object();
    }
    json.end_array();
  }
  json.end_object();
  return kept(text, json.text());
}

}  // extern "C"

// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's interface to the browser page: plain C functions that the
// page's script calls through the WebAssembly module. The page sends what the
// user did (a command, a key with its text, a paste, the log's selection) and
// each event answers with one JSON text: the event's snapshot (see
// write_snapshot), with the input line, the log when it changed, the
// requests to the platform in order (a message box, an address to open, the
// clipboard, a selection, the focus, a patient's file to choose, closing)
// and the announcement. The page
// draws it and carries the requests out; it holds no calculator logic.
//
// Every function but quelm_start needs a started calculator: called before
// it, it stops the module with a message saying so (a trap the page
// recovers from), never reads through a null pointer.
//
// A returned text stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/application.h"
#include "app/snapshot.h"
#include "build_info.h"
#include "display/log_control.h"
#include "guided/find_calculation.h"
#include "guided/guided_session.h"
#include "guided/mode_table.h"
#include "harness/headless_calculator.h"
#include "harness/json_writer.h"
#include "harness/key_tokens.h"
#include "harness/snapshot_json.h"
#include "harness/window_state.h"

namespace {

std::unique_ptr<HEADLESS_CALCULATOR> calculator;

HEADLESS_CALCULATOR& started(const char* function) {
  if (!calculator) {
    std::fprintf(stderr,
                 "%s: the calculator has not been started "
                 "(quelm_start)\n",
                 function);
    std::abort();
  }
  return *calculator;
}

const char* kept(std::string& store, std::string text) {
  store = std::move(text);
  return store.c_str();
}

// The snapshot's JSON text, kept until the next event.
const char* snapshot_text(const EVENT_SNAPSHOT& snapshot) {
  static std::string text;
  JSON_WRITER json;
  write_snapshot(json, snapshot);
  return kept(text, json.text());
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
// pages, ending with "/" (the folder of the page itself). Returns the whole
// window's snapshot, to draw it from.
EMSCRIPTEN_KEEPALIVE const char* quelm_start(const char* base_url) {
  calculator = std::make_unique<HEADLESS_CALCULATOR>(base_url);
  // The program named in a result handed back as FHIR (its device).
  calculator->window.set_program_name(
      std::string(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title) + " " +
      std::string(build_info::version) + " (browser page)");
  return snapshot_text(calculator->snapshots.whole());
}

// A push button or a menu item.
EMSCRIPTEN_KEEPALIVE const char* quelm_command(int id) {
  HEADLESS_CALCULATOR& core = started(__func__);
  return snapshot_text(
      core.snapshots.after([&core, id] { core.application.on_command(id); }));
}

// A key pressed while the window has the focus: its virtual-key code, the
// text it types ("" for none), and flags: 1 when the press repeats a held
// key, 2 when the log has the focus. The snapshot has one member more,
// "default_handling": whether the default handling of the page (tab
// navigation, a space on the focused button) follows.
EMSCRIPTEN_KEEPALIVE const char* quelm_key(int virtual_key, int flags,
                                           const char* text) {
  HEADLESS_CALCULATOR& core = started(__func__);
  const KEY_CONTEXT context{
      .press = (flags & 1) != 0 ? KEY_PRESS::repeated : KEY_PRESS::fresh,
      .in_log = (flags & 2) != 0};
  bool default_handling = false;
  const EVENT_SNAPSHOT snapshot = core.snapshots.after([&] {
    // The core's typing rule decides by the text first, as in the window.
    default_handling = core.window.on_key_down(virtual_key, text, context);
  });
  static std::string kept_text;
  JSON_WRITER json;
  json.begin_object();
  write_snapshot_members(json, snapshot);
  json.key("default_handling").boolean(default_handling);
  json.end_object();
  return kept(kept_text, json.text());
}

// Text pasted into the window: a number replaces the input line, anything
// else is refused with a message (a request of the snapshot).
EMSCRIPTEN_KEEPALIVE const char* quelm_paste(const char* text) {
  HEADLESS_CALCULATOR& core = started(__func__);
  return snapshot_text(
      core.snapshots.after([&core, text] { core.window.on_paste(text); }));
}

// A patient's FHIR file, chosen in the page's file picker or dropped on the
// page: size bytes at bytes, the file's own (a NUL in them is part of the
// file, never its end). The page hands at most one byte more than the
// calculator reads, so that the core refuses a larger file in its own words.
EMSCRIPTEN_KEEPALIVE const char* quelm_open_patient_data(const char* bytes,
                                                         int size) {
  HEADLESS_CALCULATOR& core = started(__func__);
  const std::string_view text(bytes,
                              size > 0 ? static_cast<std::size_t>(size) : 0);
  return snapshot_text(core.snapshots.after(
      [&core, text] { core.window.open_patient_data(text); }));
}

// The user's selection in the log, for Copy Selected Area: the lines from
// first_line on, as much of each as is selected, separated by "\n". An empty
// text with a negative first_line is no selection.
EMSCRIPTEN_KEEPALIVE void quelm_select_log(int first_line, const char* text) {
  HEADLESS_CALCULATOR& core = started(__func__);
  std::vector<LOG_LINE>& selection = core.services.selection;
  selection.clear();
  if (first_line < 0) return;
  const LOG_CONTROL& log = core.window.log_control();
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

// 1 while a guided calculation waits for an entry, which a reload of the
// page would drop; 0 otherwise.
EMSCRIPTEN_KEEPALIVE int quelm_calculation_waiting() {
  return started(__func__).window.step() != idle_step ? 1 : 0;
}

// The whole state, as `quelm-calc keys --json` prints it, for the page's
// tests; the page itself draws from the snapshots.
EMSCRIPTEN_KEEPALIVE const char* quelm_state() {
  static std::string text;
  return kept(text, window_json(started(__func__)));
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

// The calculations that answer the words of query, for the page's finder:
// {"count": "3 calculations found", "found": [{"label": ..., "command": N,
// "slug": ...}, ...]}, in menu order. It reads the mode table only.
EMSCRIPTEN_KEEPALIVE const char* quelm_find(const char* query) {
  static std::string text;
  const std::vector<const MODE_ROW*> found = find_calculations(query);
  JSON_WRITER json;
  json.begin_object()
      .key("count")
      .string(finder_count_text(found.size()))
      .key("found")
      .begin_array();
  for (const MODE_ROW* row : found) {
    json.begin_object(JSON_LAYOUT::one_line)
        .key("label")
        .string(finder_label(*row))
        .key("command")
        .integer(row->menu_130_command)
        .key("slug")
        .string(row->slug)
        .end_object();
  }
  json.end_array().end_object();
  return kept(text, json.text());
}

}  // extern "C"

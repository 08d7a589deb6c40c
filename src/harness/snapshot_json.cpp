// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/snapshot_json.h"

#include <cstdio>

#include "harness/window_state.h"

EVENT_SNAPSHOT send_event_for_snapshot(HEADLESS_CALCULATOR& calculator,
                                       const EVENT& event) {
  return calculator.snapshots.after(
      [&calculator, &event] { send_event(calculator, event); });
}

namespace {

// "#rrggbb" of a COLORREF (0x00BBGGRR).
std::string css_colour(COLOUR colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF,
                (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

}  // namespace

void write_drawn_lines(JSON_WRITER& json, const std::vector<LOG_LINE>& lines) {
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

std::string_view request_name(REQUEST kind) {
  switch (kind) {
    case REQUEST::show_message:
      return "message";
    case REQUEST::open_url:
      return "open_url";
    case REQUEST::beep:
      return "beep";
    case REQUEST::focus_input_line:
      return "focus_input_line";
    case REQUEST::focus_window:
      return "focus_window";
    case REQUEST::close_window:
      return "close";
    case REQUEST::set_clipboard:
      return "clipboard";
    case REQUEST::select_whole_log:
      return "select_whole_log";
    case REQUEST::select_whole_input_line:
      return "select_whole_input_line";
    case REQUEST::choose_patient_file:
      return "choose_patient_file";
  }
  return "";
}

namespace {

void write_request(JSON_WRITER& json, const PLATFORM_REQUEST& request) {
  json.begin_object().key("kind").string(request_name(request.kind));
  switch (request.kind) {
    case REQUEST::show_message:
      json.key("text").string(request.text);
      break;
    case REQUEST::beep:
      if (!request.text.empty()) json.key("reason").string(request.text);
      break;
    case REQUEST::open_url:
      json.key("address").string(percent_encoded(request.text));
      break;
    case REQUEST::set_clipboard: {
      const CLIPBOARD_CONTENT& content = request.clipboard;
      json.key("clipboard")
          .begin_object()
          .key("text")
          .string(content.text)
          .key("from")
          .string(content.source == COPIED_FROM::input_line ? "input_line"
                                                            : "output_log")
          .key("lines");
      write_drawn_lines(json, content.lines);
      json.end_object();
      break;
    }
    default:
      break;
  }
  json.end_object();
}

}  // namespace

void write_snapshot_members(JSON_WRITER& json, const EVENT_SNAPSHOT& snapshot) {
  json.key("input_line").string(snapshot.input_line);
  if (snapshot.log) {
    json.key("log")
        .begin_object()
        .key("change")
        .string(snapshot.log->change == LOG_CHANGE::text ? "text" : "formats")
        .key("lines");
    // An empty log is one empty line, and no line at all to look at.
    const std::vector<LOG_LINE>& lines = snapshot.log->lines;
    const bool empty = lines.size() == 1 && lines.front().text.empty();
    write_drawn_lines(json, empty ? std::vector<LOG_LINE>{} : lines);
    json.end_object();
  }
  json.key("requests").begin_array();
  for (const PLATFORM_REQUEST& request : snapshot.requests) {
    write_request(json, request);
  }
  json.end_array();
  if (snapshot.announcement) {
    json.key("announcement").string(*snapshot.announcement);
  }
}

void write_snapshot(JSON_WRITER& json, const EVENT_SNAPSHOT& snapshot) {
  json.begin_object();
  write_snapshot_members(json, snapshot);
  json.end_object();
}

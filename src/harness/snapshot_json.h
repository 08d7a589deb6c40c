// SPDX-License-Identifier: GPL-3.0-or-later
// A headless calculator's events with their snapshots, and a snapshot as the
// one JSON text the browser page draws from after each event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/snapshot.h"
#include "harness/headless_calculator.h"
#include "harness/key_tokens.h"
#include "model/json_writer.h"

// Sends the event as send_event does and returns its snapshot.
EVENT_SNAPSHOT send_event_for_snapshot(HEADLESS_CALCULATOR& calculator,
                                       const EVENT& event);

// Lines as the page draws them: the text, the colour's name as the state
// JSON gives it, the colours themselves ("#rrggbb", null for the control's
// automatic colours) and the effects.
void write_drawn_lines(JSON_WRITER& json, const std::vector<LOG_LINE>& lines);

// The request kind's name in the JSON: "message", "open_url", "beep",
// "focus_input_line", "focus_window", "close", "clipboard",
// "select_whole_log", "select_whole_input_line".
std::string_view request_name(REQUEST kind);

// {"input_line": ..., "log": {"change": "text" or "formats", "lines": [...]}
// (only when it changed; an empty log has no lines), "requests": [{"kind":
// ..., "text" | "address" | "clipboard": ...}, ...], "announcement": ...
// (only when there is one)}. A clipboard request carries {"text", "lines",
// "from": "output_log" or "input_line"}; an address is percent-encoded.
void write_snapshot(JSON_WRITER& json, const EVENT_SNAPSHOT& snapshot);
// The same members, into an object the caller opened and closes.
void write_snapshot_members(JSON_WRITER& json, const EVENT_SNAPSHOT& snapshot);

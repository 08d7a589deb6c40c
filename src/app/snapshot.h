// SPDX-License-Identifier: GPL-3.0-or-later
// One snapshot per event: after each event the core hands a front end one
// value with everything it has to show and do. The input line, the log when
// it changed (its lines with their colours, and whether the text was
// rewritten or only the colours changed), the requests to the platform in
// the order the window made them (a message box, a page to open, a beep, the
// focus, the clipboard, a selection, closing) and the announcement for
// screen readers, each at most once. The desktop window, quelm-calc and the
// browser page only turn input into events and draw snapshots; none of them
// works out for itself what changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/log_control.h"
#include "display/window_services.h"

class QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW;

// What the window asks of the platform, one kind per operation of
// WINDOW_SERVICES that needs no answer (and open_url, see PLATFORM_ANSWERS).
enum class REQUEST {
  show_message,
  open_url,
  beep,
  focus_input_line,
  focus_window,
  close_window,
  set_clipboard,
  select_whole_log,
  select_whole_input_line,
  choose_patient_file,
};

struct PLATFORM_REQUEST {
  REQUEST kind;
  std::string text;  // The message, the address to open, or why a beep.
  CLIPBOARD_CONTENT clipboard;  // What set_clipboard copies.
};

// What changed in the log since the last snapshot.
enum class LOG_CHANGE { formats_only, text };

struct LOG_DRAWING {
  LOG_CHANGE change;
  // All the lines; an empty log is one empty line (LOG_CONTROL::empty).
  std::vector<LOG_LINE> lines;
};

struct EVENT_SNAPSHOT {
  std::string input_line;
  std::optional<LOG_DRAWING> log;  // Only when the log changed.
  std::vector<PLATFORM_REQUEST> requests;
  // What a screen reader says now; nothing when the event had nothing new
  // to say (the same words again are a new announcement).
  std::optional<std::string> announcement;
};

// The two things an event may have to ask the platform while it runs,
// because the window goes on by their answers.
class PLATFORM_ANSWERS {
 public:
  virtual ~PLATFORM_ANSWERS() = default;
  // The user's selection in the log, as lines with their formats; empty
  // when nothing is selected.
  virtual std::vector<LOG_LINE> log_selection() = 0;
  // Whether the platform opens the address: the window says so when no
  // browser could. A platform that opens it at once (the desktop's browser)
  // answers whether it did; one that opens it when it draws the snapshot
  // answers true. Either way the address stands in the snapshot's requests.
  virtual bool open_url(std::string_view address) = 0;
};

// The WINDOW_SERVICES of a main window whose front end draws snapshots: it
// gathers the requests of the event that runs, in order. A front end's
// collector asks its platform only what must be answered at once. The
// headless calculator's collector passes every request on to its recording
// services, which answer the questions and keep the whole history for the
// calculator's state. Requests made outside an event (a test calling a
// handler directly) are not gathered, so that nothing grows without bound.
class REQUEST_COLLECTOR final : public WINDOW_SERVICES {
 public:
  explicit REQUEST_COLLECTOR(PLATFORM_ANSWERS& answers);
  explicit REQUEST_COLLECTOR(WINDOW_SERVICES& record);
  REQUEST_COLLECTOR(const REQUEST_COLLECTOR&) = delete;
  REQUEST_COLLECTOR& operator=(const REQUEST_COLLECTOR&) = delete;

  void show_message(std::string_view text) override;
  void focus_input_line() override;
  void focus_window() override;
  bool open_url(std::string_view address) override;
  void beep(std::string_view reason) override;
  void close_window() override;
  void set_clipboard(const CLIPBOARD_CONTENT& content) override;
  std::vector<LOG_LINE> log_selection() override;
  void select_whole_log() override;
  void select_whole_input_line() override;
  void choose_patient_file() override;
  std::string now_utc() override;

  // From begin_event on, requests are gathered; take_requests hands them
  // over and stops gathering.
  void begin_event();
  std::vector<PLATFORM_REQUEST> take_requests();

 private:
  void add(REQUEST kind, std::string text = {}, CLIPBOARD_CONTENT content = {});

  PLATFORM_ANSWERS* answers_ = nullptr;  // Exactly one of the two.
  WINDOW_SERVICES* record_ = nullptr;
  bool gathering_ = false;
  std::vector<PLATFORM_REQUEST> requests_;
};

// Takes the snapshots of one main window: it remembers what the front end
// was last handed (the log's revisions, the announcements) so that each
// snapshot holds what is new since the one before, the first what is new
// since the taker was made. A front end draws whole() first.
class SNAPSHOT_TAKER {
 public:
  SNAPSHOT_TAKER(const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window,
                 REQUEST_COLLECTOR& requests);
  SNAPSHOT_TAKER(const SNAPSHOT_TAKER&) = delete;
  SNAPSHOT_TAKER& operator=(const SNAPSHOT_TAKER&) = delete;

  // Runs one event (a call of the window or the application) and returns
  // its snapshot.
  template <typename EVENT_FUNCTION>
  EVENT_SNAPSHOT after(EVENT_FUNCTION&& event) {
    requests_.begin_event();
    event();
    return take();
  }

  // What is new since the last snapshot, with the requests gathered since
  // begin_event.
  EVENT_SNAPSHOT take();
  // The same for a front end that draws the window afresh (at start): the
  // log is in it whatever changed.
  EVENT_SNAPSHOT whole();

 private:
  const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window_;
  REQUEST_COLLECTOR& requests_;
  std::optional<std::uint64_t> log_revision_;
  std::optional<std::uint64_t> log_text_revision_;
  std::uint64_t announcements_ = 0;
};

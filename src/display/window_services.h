// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the main window asks of the platform: a modal message, a beep,
// the keyboard focus, the browser, the clipboard and closing the window. The
// desktop window implements it with real widgets; tests and the terminal tool
// implement it by recording (RECORDING_WINDOW_SERVICES, in the headless
// harness).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/log_control.h"

// Which control's font the rich text flavours of a copy carry.
enum class COPIED_FROM { output_log, input_line };

// What a copy command puts on the clipboard: the plain text with CR LF line
// breaks, and the lines with their formats for the rich text flavours.
struct CLIPBOARD_CONTENT {
  std::string text;
  std::vector<LOG_LINE> lines;
  COPIED_FROM source = COPIED_FROM::output_log;
};

// A time in seconds since 1970-01-01 UTC as FHIR writes it in UTC:
// "2026-12-18T10:15:00Z".
std::string utc_date_time(long long seconds);

class WINDOW_SERVICES {
 public:
  virtual ~WINDOW_SERVICES() = default;
  // A modal message box with an OK button; returns when it is closed.
  virtual void show_message(std::string_view text) = 0;
  virtual void focus_input_line() = 0;
  // Gives the keyboard focus back to the main window itself.
  virtual void focus_window() = 0;
  // Opens an address in the default browser; false when no browser could
  // open it.
  virtual bool open_url(std::string_view address) = 0;
  // The platform's short warning sound, for a key that was not taken. The
  // reason says why in words, for a platform without a sound (the page shows
  // it as a message); empty where the sound says enough (a full line).
  virtual void beep(std::string_view reason) = 0;
  virtual void close_window() = 0;
  virtual void set_clipboard(const CLIPBOARD_CONTENT& content) = 0;
  // The user's selection in the log, as lines (the first and last possibly
  // partial) with their formats; empty when nothing is selected.
  virtual std::vector<LOG_LINE> log_selection() = 0;
  // Selects the whole log and scrolls it to its top (after Copy All).
  virtual void select_whole_log() = 0;
  // Selects the whole input line (after Copy Result Only).
  virtual void select_whole_input_line() = 0;
  // Lets the user choose a FHIR file of a patient's data; the platform hands
  // its text to the window (open_patient_data) when one is chosen, and
  // nothing when none is.
  virtual void choose_patient_file() = 0;
  // The time now in UTC as FHIR writes a date and time:
  // "2026-12-18T10:15:00Z". The system's clock unless a platform says
  // otherwise.
  virtual std::string now_utc();
};

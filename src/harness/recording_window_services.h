// SPDX-License-Identifier: GPL-3.0-or-later
// A WINDOW_SERVICES that records every request instead of acting on it: the
// message boxes, addresses, clipboard contents, beeps and focus changes, for
// tests, the terminal tool, the benchmarks, the fuzzers and the browser page.
// Its memory stays bounded however long it runs: it keeps the current
// clipboard only, and the last messages and addresses with a count of those
// it let go.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "display/window_services.h"

// The most recent texts of one kind, at most `kept` of them, and how many
// were let go before them.
struct RECENT_TEXTS {
  static constexpr std::size_t kept = 1000;

  std::deque<std::string> texts;
  std::size_t dropped = 0;

  void add(std::string_view text) {
    texts.emplace_back(text);
    if (texts.size() > kept) {
      texts.pop_front();
      ++dropped;
    }
  }
  // How many were ever added.
  std::size_t total() const { return dropped + texts.size(); }
  bool empty() const { return texts.empty(); }
  std::size_t size() const { return texts.size(); }
  const std::string& front() const { return texts.front(); }
  const std::string& back() const { return texts.back(); }
  const std::string& operator[](std::size_t i) const { return texts[i]; }
  auto begin() const { return texts.begin(); }
  auto end() const { return texts.end(); }
  void clear() {
    texts.clear();
    dropped = 0;
  }
  std::vector<std::string> list() const { return {texts.begin(), texts.end()}; }
};

class RECORDING_WINDOW_SERVICES : public WINDOW_SERVICES {
 public:
  RECENT_TEXTS messages;
  RECENT_TEXTS opened_urls;
  // The clipboard as the last copy left it, and how many copies were made.
  std::optional<CLIPBOARD_CONTENT> clipboard;
  std::size_t copy_count = 0;
  std::vector<LOG_LINE> selection;  // What log_selection() answers.
  bool url_opens = true;            // What open_url() answers.
  std::size_t beep_count = 0;
  RECENT_TEXTS beep_reasons;  // The beeps that said why.
  int input_line_focus_count = 0;
  int window_focus_count = 0;
  int whole_log_selections = 0;
  int whole_input_line_selections = 0;
  bool closed = false;
  int patient_file_choices = 0;
  // What now_utc() answers when set; the system's clock otherwise.
  std::string fixed_now;

  void show_message(std::string_view text) override { messages.add(text); }
  void focus_input_line() override { ++input_line_focus_count; }
  void focus_window() override { ++window_focus_count; }
  bool open_url(std::string_view address) override {
    opened_urls.add(address);
    return url_opens;
  }
  void beep(std::string_view reason) override {
    ++beep_count;
    if (!reason.empty()) beep_reasons.add(reason);
  }
  void close_window() override { closed = true; }
  void choose_patient_file() override { ++patient_file_choices; }
  std::string now_utc() override {
    return fixed_now.empty() ? WINDOW_SERVICES::now_utc() : fixed_now;
  }
  void set_clipboard(const CLIPBOARD_CONTENT& content) override {
    clipboard = content;
    ++copy_count;
  }
  std::vector<LOG_LINE> log_selection() override { return selection; }
  void select_whole_log() override { ++whole_log_selections; }
  void select_whole_input_line() override { ++whole_input_line_selections; }
};

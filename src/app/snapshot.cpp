// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/snapshot.h"

#include <utility>

#include "app/main_window.h"

REQUEST_COLLECTOR::REQUEST_COLLECTOR(PLATFORM_ANSWERS& answers)
    : answers_(&answers) {}

REQUEST_COLLECTOR::REQUEST_COLLECTOR(WINDOW_SERVICES& record)
    : record_(&record) {}

void REQUEST_COLLECTOR::add(REQUEST kind, std::string text,
                            CLIPBOARD_CONTENT content) {
  if (!gathering_) return;
  requests_.push_back({kind, std::move(text), std::move(content)});
}

void REQUEST_COLLECTOR::show_message(std::string_view text) {
  if (record_ != nullptr) record_->show_message(text);
  add(REQUEST::show_message, std::string(text));
}

void REQUEST_COLLECTOR::focus_input_line() {
  if (record_ != nullptr) record_->focus_input_line();
  add(REQUEST::focus_input_line);
}

void REQUEST_COLLECTOR::focus_window() {
  if (record_ != nullptr) record_->focus_window();
  add(REQUEST::focus_window);
}

bool REQUEST_COLLECTOR::open_url(std::string_view address) {
  const bool opens = record_ != nullptr ? record_->open_url(address)
                                        : answers_->open_url(address);
  if (opens) add(REQUEST::open_url, std::string(address));
  return opens;
}

void REQUEST_COLLECTOR::beep(std::string_view reason) {
  if (record_ != nullptr) record_->beep(reason);
  add(REQUEST::beep, std::string(reason));
}

void REQUEST_COLLECTOR::close_window() {
  if (record_ != nullptr) record_->close_window();
  add(REQUEST::close_window);
}

void REQUEST_COLLECTOR::set_clipboard(const CLIPBOARD_CONTENT& content) {
  if (record_ != nullptr) record_->set_clipboard(content);
  add(REQUEST::set_clipboard, {}, content);
}

std::vector<LOG_LINE> REQUEST_COLLECTOR::log_selection() {
  return record_ != nullptr ? record_->log_selection()
                            : answers_->log_selection();
}

void REQUEST_COLLECTOR::select_whole_log() {
  if (record_ != nullptr) record_->select_whole_log();
  add(REQUEST::select_whole_log);
}

void REQUEST_COLLECTOR::select_whole_input_line() {
  if (record_ != nullptr) record_->select_whole_input_line();
  add(REQUEST::select_whole_input_line);
}

void REQUEST_COLLECTOR::choose_patient_file() {
  if (record_ != nullptr) record_->choose_patient_file();
  add(REQUEST::choose_patient_file);
}

std::string REQUEST_COLLECTOR::now_utc() {
  return record_ != nullptr ? record_->now_utc() : WINDOW_SERVICES::now_utc();
}

void REQUEST_COLLECTOR::begin_event() {
  requests_.clear();
  gathering_ = true;
}

std::vector<PLATFORM_REQUEST> REQUEST_COLLECTOR::take_requests() {
  gathering_ = false;
  return std::exchange(requests_, {});
}

SNAPSHOT_TAKER::SNAPSHOT_TAKER(
    const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window,
    REQUEST_COLLECTOR& requests)
    : window_(window),
      requests_(requests),
      log_revision_(window.log_control().revision()),
      log_text_revision_(window.log_control().text_revision()),
      announcements_(window.announcement_count()) {}

EVENT_SNAPSHOT SNAPSHOT_TAKER::take() {
  EVENT_SNAPSHOT snapshot;
  snapshot.input_line = window_.input_line();
  const LOG_CONTROL& log = window_.log_control();
  if (log_revision_ != log.revision()) {
    const LOG_CHANGE change = log_text_revision_ == log.text_revision()
                                  ? LOG_CHANGE::formats_only
                                  : LOG_CHANGE::text;
    snapshot.log = LOG_DRAWING{change, log.lines()};
    log_revision_ = log.revision();
    log_text_revision_ = log.text_revision();
  }
  snapshot.requests = requests_.take_requests();
  if (announcements_ != window_.announcement_count()) {
    snapshot.announcement = window_.announcement();
    announcements_ = window_.announcement_count();
  }
  return snapshot;
}

EVENT_SNAPSHOT SNAPSHOT_TAKER::whole() {
  log_revision_.reset();
  log_text_revision_.reset();
  return take();
}

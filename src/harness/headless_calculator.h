// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator without a window: the application with its main window and
// a recording of everything the window asked of the platform. quelm-calc, the
// tests, the benchmarks, the fuzzers and the browser page all drive this one
// object; it draws nothing. It cannot be copied: the window of a copy would
// still hold the original's services.
#pragma once

#include <string>
#include <utility>

#include "app/application.h"
#include "app/snapshot.h"
#include "harness/recording_window_services.h"

struct HEADLESS_CALCULATOR {
  explicit HEADLESS_CALCULATOR(std::string base_url)
      : application(requests, std::move(base_url)) {}
  HEADLESS_CALCULATOR(const HEADLESS_CALCULATOR&) = delete;
  HEADLESS_CALCULATOR& operator=(const HEADLESS_CALCULATOR&) = delete;

  // Everything asked so far; requests pass through the collector to it.
  RECORDING_WINDOW_SERVICES services;
  REQUEST_COLLECTOR requests{services};
  QUELM_MEDICAL_CALCULATOR_APPLICATION application;
  QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window = application.main_window;
  // What a front end draws after each event (see send_event_for_snapshot).
  SNAPSHOT_TAKER snapshots{window, requests};
};

// SPDX-License-Identifier: GPL-3.0-or-later
// One application driven by a long stream of pseudo-random events from the
// fuzzer's alphabet, as a user who never closes the window. Every rule of
// window_invariants.h must hold after every event, and memory must stay
// flat: the input line and the log stay within their bounds, and the
// process's resident memory does not grow once the stream is under way, the
// recording of messages, addresses and copies included, which keeps only the
// recent ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "event_alphabet.h"
#include "harness/recording_window_services.h"
#include "resources/dialog_template.h"
#include "window_invariants.h"

namespace {

// One million events in a plain build; fewer under the sanitizers, which
// make each event many times slower.
constexpr long event_count = QUELM_LONG_RUN_EVENTS;
constexpr bool sanitized = QUELM_LONG_RUN_SANITIZED;

// How often each group of the alphabet is drawn, in parts of 100. Mostly
// keypad buttons and keys, so that guided calculations reach their formulas;
// a menu command abandons a pending calculation.
struct GROUP_WEIGHT {
  EVENT_GROUP group;
  unsigned parts;
};
constexpr std::array<GROUP_WEIGHT, 7> group_weights = {{
    {EVENT_GROUP::button, 54},
    {EVENT_GROUP::key, 20},
    {EVENT_GROUP::typed, 14},
    {EVENT_GROUP::menu, 6},
    {EVENT_GROUP::foreign, 3},
    {EVENT_GROUP::selection, 2},
    {EVENT_GROUP::paste, 1},
}};

// Resident memory in kilobytes, from /proc/self/status.
long resident_kilobytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  }
  return 0;
}

class EVENT_STREAM {
 public:
  EVENT_STREAM() {
    for (const ALPHABET_ENTRY& entry : event_alphabet()) {
      by_group_[static_cast<std::size_t>(entry.group)].push_back(&entry);
    }
  }

  const ALPHABET_ENTRY& next() {
    unsigned draw = static_cast<unsigned>(random_() % 100);
    for (const GROUP_WEIGHT& weight : group_weights) {
      if (draw < weight.parts) {
        const auto& events = by_group_[static_cast<std::size_t>(weight.group)];
        return *events[random_() % events.size()];
      }
      draw -= weight.parts;
    }
    return *by_group_[0].front();
  }

 private:
  std::mt19937_64 random_{20240607};  // Fixed, so that a failure repeats.
  std::array<std::vector<const ALPHABET_ENTRY*>, group_weights.size()>
      by_group_;
};

TEST(long_run, a_million_events_keep_every_rule_and_memory_flat) {
  HEADLESS_CALCULATOR calculator("https://pages.test/");
  QUELM_MEDICAL_CALCULATOR_APPLICATION& application = calculator.application;
  RECORDING_WINDOW_SERVICES& services = calculator.services;
  const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& window = calculator.window;
  EVENT_STREAM stream;

  std::size_t longest_line = 0;
  int most_log_lines = 0;
  long completed_calculations = 0;
  long resident_after_warm_up = 0;
  for (long i = 0; i < event_count; ++i) {
    const ALPHABET_ENTRY& entry = stream.next();
    const WINDOW_SNAPSHOT before = WINDOW_SNAPSHOT::of(window);
    const bool handled = send_event(calculator, entry.event);
    const std::string problem =
        check_after_event(application, services, before, entry, handled);
    ASSERT_TRUE(problem.empty()) << "event " << i << ": " << problem;

    if (before.step != 1 && window.step() == 1 &&
        !window.input_line().empty()) {
      ++completed_calculations;
    }
    longest_line = std::max(longest_line, window.input_line().size());
    most_log_lines =
        std::max(most_log_lines, window.log_control().line_count());
    if (i == event_count / 10) resident_after_warm_up = resident_kilobytes();
  }
  const long resident_at_end = resident_kilobytes();

  // The stream did reach the formulas, or the rules above proved little.
  EXPECT_GT(completed_calculations, event_count / 10000);
  EXPECT_LE(most_log_lines, log_line_limit);
  EXPECT_LE(longest_line, longest_input_line);
  // The sanitizers keep freed memory in quarantine, so only a plain build
  // can show that nothing accumulates.
  if (!sanitized) {
    EXPECT_LT(resident_at_end - resident_after_warm_up, 4096)
        << "resident memory grew from " << resident_after_warm_up << " kB to "
        << resident_at_end << " kB";
  }
  RecordProperty("completed_calculations",
                 std::to_string(completed_calculations));
  RecordProperty("longest_input_line", std::to_string(longest_line));
  RecordProperty("most_log_lines", std::to_string(most_log_lines));

  application.on_command(control_id::reset);
  EXPECT_EQ(check_start_state(window), "");
}

}  // namespace

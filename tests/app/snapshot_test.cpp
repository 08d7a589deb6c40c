// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/snapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "harness/snapshot_json.h"
#include "support/calculator.h"

static_assert(!std::is_copy_constructible_v<HEADLESS_CALCULATOR>,
              "a copy's window would act on the original's services");
static_assert(!std::is_copy_assignable_v<HEADLESS_CALCULATOR>);

namespace {

// The snapshot of the one event that a token names, after a script whose
// snapshots a front end drew.
EVENT_SNAPSHOT snapshot_after(CALCULATOR& calculator, const char* before,
                              const char* token) {
  for (const EVENT& event : parse_key_script(before).events) {
    send_event_for_snapshot(calculator, event);
  }
  const KEY_SCRIPT event = parse_key_script(token);
  EXPECT_EQ(event.events.size(), 1U) << token;
  return send_event_for_snapshot(calculator, event.events.front());
}

std::vector<REQUEST> kinds(const EVENT_SNAPSHOT& snapshot) {
  std::vector<REQUEST> result;
  for (const PLATFORM_REQUEST& request : snapshot.requests) {
    result.push_back(request.kind);
  }
  return result;
}

enum class LOG { unchanged, formats, text };

LOG log_of(const EVENT_SNAPSHOT& snapshot) {
  if (!snapshot.log) return LOG::unchanged;
  return snapshot.log->change == LOG_CHANGE::text ? LOG::text : LOG::formats;
}

constexpr const char* bmi_done = "bmi-japan-cm-kg 170 = 70 =";

}  // namespace

// Each event's snapshot holds its input line, the log only when it changed,
// every request once in the window's order, and a new announcement once.
TEST(snapshot, holds_what_each_event_changed_and_asked) {
  const struct {
    const char* before;
    const char* event;
    const char* input_line;
    LOG log;
    std::vector<REQUEST> requests;
    std::optional<std::string> announcement;
  } cases[] = {
      {"", "5", "5", LOG::unchanged, {}, std::nullopt},
      // A digit after an announced result: nothing more to say.
      {"1 + 1 =", "5", "5", LOG::unchanged, {}, std::nullopt},
      // The same words as the last announcement are said again.
      {"1 + 1 = 1 + 1", "=", "2", LOG::unchanged, {}, "2"},
      // A result that is not finite is said in words ("inf" and "-nan" were
      // read out letter by letter).
      {"1 / 0", "=", "inf", LOG::unchanged, {}, "infinity"},
      {"0", "ln", "-inf", LOG::unchanged, {}, "minus infinity"},
      {"paste:-1", "ln", "-nan", LOG::unchanged, {}, "not a number"},
      {"",
       "bmi-japan-cm-kg",
       "",
       LOG::text,
       {REQUEST::focus_input_line},
       "1.Enter Height (centimeters)"},
      {"bmi-japan-cm-kg 170",
       "=",
       "",
       LOG::text,
       {},
       "2.Enter Weight (kilograms)"},
      {"bmi-japan-cm-kg 170 = 70",
       "=",
       "24.2215",
       LOG::text,
       {},
       "BMI 24.2215, normal weight zone. BMI PRIME 0.968858, normal weight "
       "zone"},
      // A refused entry: its message, and the same prompt waits.
      {"bmi-japan-cm-kg 1.75",
       "=",
       "",
       LOG::unchanged,
       {REQUEST::show_message},
       std::nullopt},
      {"",
       "paste:abc",
       "",
       LOG::unchanged,
       {REQUEST::show_message},
       std::nullopt},
      {"1234567890123456789012345678901234567890123456789012345678901234",
       "5",
       "1234567890123456789012345678901234567890123456789012345678901234",
       LOG::unchanged,
       {REQUEST::beep},
       std::nullopt},
      {bmi_done,
       "copy-all",
       "24.2215",
       LOG::unchanged,
       {REQUEST::set_clipboard, REQUEST::select_whole_log,
        REQUEST::focus_window},
       std::nullopt},
      {bmi_done,
       "copy-result",
       "24.2215",
       LOG::unchanged,
       {REQUEST::set_clipboard, REQUEST::select_whole_input_line,
        REQUEST::focus_window},
       std::nullopt},
      // Nothing selected: Copy Selected Area asks nothing of the platform.
      {bmi_done, "copy-selected", "24.2215", LOG::unchanged, {}, std::nullopt},
      {"", "about", "", LOG::unchanged, {REQUEST::open_url}, std::nullopt},
      {"5", "exit", "5", LOG::unchanged, {REQUEST::close_window}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " | " + c.event);
    CALCULATOR calculator;
    const EVENT_SNAPSHOT snapshot =
        snapshot_after(calculator, c.before, c.event);
    EXPECT_EQ(snapshot.input_line, c.input_line);
    EXPECT_EQ(log_of(snapshot), c.log);
    EXPECT_EQ(kinds(snapshot), c.requests);
    EXPECT_EQ(snapshot.announcement, c.announcement);
  }
}

TEST(snapshot, requests_carry_what_the_platform_needs) {
  CALCULATOR calculator;
  const EVENT_SNAPSHOT refused =
      snapshot_after(calculator, "bmi-japan-cm-kg 1.75", "=");
  calculator.press("reset");
  ASSERT_EQ(refused.requests.size(), 1U);
  EXPECT_EQ(refused.requests[0].text,
            "Height 1.75 cm is not possible: the entry must be 20 to 300 "
            "cm.\r\nWas it entered in metres?");

  const EVENT_SNAPSHOT about = snapshot_after(calculator, "", "about");
  ASSERT_EQ(about.requests.size(), 1U);
  EXPECT_EQ(about.requests[0].text,
            "https://pages.test/index.html#QUELM_MEDICAL_CALCULATOR");

  const EVENT_SNAPSHOT copied =
      snapshot_after(calculator, "12 + 30 =", "copy-result");
  ASSERT_FALSE(copied.requests.empty());
  EXPECT_EQ(copied.requests[0].clipboard.text, "42");
  EXPECT_EQ(copied.requests[0].clipboard.source, COPIED_FROM::input_line);
}

// A page that no browser opened is not in the snapshot; the window says
// where it is instead.
TEST(snapshot, a_page_that_could_not_open_is_a_message) {
  CALCULATOR calculator;
  calculator.services.url_opens = false;
  const EVENT_SNAPSHOT snapshot = snapshot_after(calculator, "", "donation");
  EXPECT_EQ(kinds(snapshot), std::vector{REQUEST::show_message});
}

// The log is sent once when it changes: the next event leaves it out.
TEST(snapshot, sends_the_log_only_when_it_changed) {
  CALCULATOR calculator;
  EXPECT_EQ(log_of(snapshot_after(calculator, "", "bmi-japan-cm-kg")),
            LOG::text);
  EXPECT_EQ(log_of(snapshot_after(calculator, "", "1")), LOG::unchanged);
  EXPECT_EQ(log_of(snapshot_after(calculator, "", "7")), LOG::unchanged);
}

// A front end starting (or starting again) draws everything.
TEST(snapshot, whole_holds_the_log_whatever_changed) {
  CALCULATOR calculator;
  calculator.press("bmi-japan-cm-kg 170 =");
  EXPECT_EQ(log_of(calculator.snapshots.take()), LOG::text);
  EXPECT_EQ(log_of(calculator.snapshots.take()), LOG::unchanged);
  const EVENT_SNAPSHOT whole = calculator.snapshots.whole();
  EXPECT_EQ(log_of(whole), LOG::text);
  EXPECT_EQ(whole.log->lines.size(),
            calculator.window.log_control().lines().size());
}

// Handlers called outside an event (as the core's own tests do) reach the
// recording only: nothing gathers without bound between snapshots.
TEST(snapshot, requests_outside_an_event_are_recorded_not_gathered) {
  CALCULATOR calculator;
  for (int i = 0; i < 3; ++i) calculator.window.on_paste("abc");
  EXPECT_EQ(calculator.services.messages.size(), 3U);
  EXPECT_TRUE(calculator.snapshots.after([] {}).requests.empty());
}

TEST(snapshot_json, is_one_text_with_what_the_page_draws) {
  CALCULATOR calculator;
  JSON_WRITER start;
  write_snapshot(start, calculator.snapshots.whole());
  // An empty log has no lines to draw.
  EXPECT_EQ(start.text(),
            "{\n  \"input_line\": \"\",\n  \"log\": {\n    \"change\": "
            "\"text\",\n    \"lines\": []\n  },\n  \"requests\": []\n}\n");

  JSON_WRITER copied;
  write_snapshot(copied,
                 snapshot_after(calculator, "12 + 30 =", "copy-result"));
  const std::string text = copied.text();
  EXPECT_NE(text.find("\"kind\": \"clipboard\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"from\": \"input_line\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"kind\": \"select_whole_input_line\""),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("\"log\""), std::string::npos) << text;
  EXPECT_EQ(text.find("\"announcement\""), std::string::npos) << text;

  JSON_WRITER result;
  write_snapshot(result,
                 snapshot_after(calculator, "bmi-japan-cm-kg 170 = 70", "="));
  EXPECT_NE(result.text().find("\"announcement\": \"BMI 24.2215, normal "
                               "weight zone. BMI PRIME 0.968858, normal "
                               "weight zone\""),
            std::string::npos)
      << result.text();
  EXPECT_NE(result.text().find("\"text_colour\": \"#b814b8\""),
            std::string::npos)
      << result.text();
}

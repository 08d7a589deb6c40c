// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/application.h"
#include "harness/key_tokens.h"
#include "input/keyboard_map.h"
#include "model/text_routines.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"
#include "support/calculator.h"
#include "support/log_colours.h"

TEST(start_state, is_idle_with_empty_fields) {
  CALCULATOR c;
  EXPECT_EQ(c.window.input_line(), "");
  EXPECT_TRUE(c.window.log_control().empty());
  EXPECT_EQ(c.window.mode(), 1);
  EXPECT_EQ(c.window.step(), 1);
  EXPECT_EQ(c.window.pending_operator(), 1);
  EXPECT_EQ(c.window.clear_on_digit(), 0);
  EXPECT_EQ(c.window.operator_lock(), 0);
  EXPECT_EQ(c.window.accumulator(), 0.0);
}

TEST(event_table, every_button_of_the_template_has_a_handler) {
  for (const DIALOG_CONTROL& control : main_window_template().controls) {
    if (control.kind != CONTROL_KIND::push_button) continue;
    SCOPED_TRACE(control.text);
    CALCULATOR c;
    c.press("5");
    EXPECT_TRUE(c.window.on_command(control.id));
  }
}

TEST(event_table, digit_buttons_enter_their_digit) {
  CALCULATOR c;
  c.press("1234567890");
  EXPECT_EQ(c.input(), "1234567890");
}

TEST(event_table, every_command_of_the_window_is_handled_by_someone) {
  for (int command : window_commands()) {
    SCOPED_TRACE(command);
    CALCULATOR c;
    EXPECT_TRUE(c.application.on_command(command));
  }
  CALCULATOR c;
  EXPECT_FALSE(c.application.on_command(12345));
}

TEST(keyboard_map, keys_act_and_say_whether_default_handling_follows) {
  const struct {
    int key;
    const char* before;
    const char* after;
    bool default_handling;
  } cases[] = {
      {virtual_key::cancel, "12", "1", true},
      {virtual_key::back, "12", "1", true},
      {virtual_key::delete_key, "12", "1", true},
      {virtual_key::escape, "12", "12", false},
      {virtual_key::end, "12", "", true},
      {virtual_key::digit_0 + 7, "12", "127", true},
      {virtual_key::numpad_0 + 3, "12", "123", true},
      {virtual_key::decimal, "12", "12.", true},
      // Keys without text: the main period and keypad + only ever arrive
      // with their text, which decides (typed_text below).
      {virtual_key::period, "12", "12", true},
      {107, "12", "12", true},
      {virtual_key::tab, "12", "12", true},
      {virtual_key::space, "12", "12", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.key);
    CALCULATOR c;
    c.press(k.before);
    EXPECT_EQ(c.window.on_key_down(k.key), k.default_handling);
    EXPECT_EQ(c.input(), k.after);
  }
}

// Before the fix the period, the comma and the operators typed nothing, so
// "1.5" became 15 and "70.5+3*2" became 705382.
TEST(typed_text, decides_what_a_key_does_whatever_its_virtual_key) {
  const struct {
    const char* text;
    int key;  // The virtual key that a US or German layout reports with it.
    const char* before;
    const char* after;
    bool default_handling;
  } cases[] = {
      {"7", virtual_key::digit_0 + 7, "12", "127", true},
      {"3", virtual_key::numpad_0 + 3, "12", "123", true},
      {".", virtual_key::period, "12", "12.", true},
      {",", 188, "12", "12.", true},  // A German layout's decimal comma.
      {",", virtual_key::decimal, "12", "12.", true},  // German keypad.
      // Refused with a beep, and no button sees them.
      {"%", virtual_key::digit_0 + 5, "12", "12", false},  // US Shift+5.
      {"5", virtual_key::digit_0 + 5, "12", "125", true},  // AZERTY Shift+(.
      {"(", virtual_key::digit_0 + 5, "12", "12", false},  // AZERTY 5 key.
      {"a", 65, "12", "12", false},
      {" ", virtual_key::space, "12", "12", true},
      {"\u0665", 0, "12", "125", true},  // A digit of another script.
      {"+", 107, "12", "12", true},      // Armed: shown after the next digit.
      {"=", 187, "5 + 3", "8", false},   // ENTER, never a button.
      {"\u00f7", 0, "8", "8", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    CALCULATOR c;
    c.press(k.before);
    EXPECT_EQ(c.window.on_key_down(k.key, k.text), k.default_handling);
    EXPECT_EQ(c.input(), k.after);
  }
}

TEST(typed_text, types_a_whole_calculation) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"70.5+3*2=", "147"},
      {"70,5=", "70.5"},
      {"5*3+2-1/4=", "4"},
      {"1.2", "1.2"},
      {".8", "0.8"},
      {"8+.3=", "8.3"},
      {"9\u00f73\u00d72=", "6"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    CALCULATOR c;
    const std::string typed = k.typed;
    for (std::size_t i = 0; i < typed.size();) {
      const std::size_t length = utf8_sequence_length(typed.substr(i));
      c.window.on_key_down(0, typed.substr(i, length));
      i += length;
    }
    EXPECT_EQ(c.input(), k.shown);
  }
}

TEST(typed_text, keys_without_printable_text_use_the_keyboard_map) {
  const struct {
    const char* text;
    int key;
    const char* after;
  } cases[] = {
      {"\r", virtual_key::return_key, "8"},  {"\b", virtual_key::back, ""},
      {"\x7f", virtual_key::delete_key, ""}, {"\x1b", virtual_key::escape, "3"},
      {"", virtual_key::digit_0 + 4, "34"},  // Ctrl+4 types no text.
      {"\xc2\x85", virtual_key::back, ""},   // A C1 control.
      {"\xff", virtual_key::back, ""},       // Invalid UTF-8.
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.key);
    CALCULATOR c;
    c.press("5 + 3");
    c.window.on_key_down(k.key, k.text);
    EXPECT_EQ(c.input(), k.after);
  }
}

TEST(typed_text, says_which_keys_act_on_the_calculator) {
  EXPECT_TRUE(key_acts_on_calculator(0, "5"));
  EXPECT_TRUE(key_acts_on_calculator(0, ","));
  // "%" is no part of a number: the calculator refuses it with a beep.
  EXPECT_TRUE(key_acts_on_calculator(virtual_key::digit_0 + 5, "%"));
  EXPECT_FALSE(key_acts_on_calculator(virtual_key::space, " "));
  EXPECT_TRUE(key_acts_on_calculator(virtual_key::back, "\b"));
  EXPECT_TRUE(key_acts_on_calculator(virtual_key::digit_0, ""));
  EXPECT_FALSE(key_acts_on_calculator(virtual_key::tab, "\t"));
}

TEST(keyboard_map, enter_acts_as_enter_without_default_handling) {
  CALCULATOR c;
  c.press("5 + 3");
  EXPECT_FALSE(c.window.on_key_down(virtual_key::return_key));
  EXPECT_EQ(c.input(), "8");
}

TEST(keyboard_map, end_resets_a_guided_calculation) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 170");
  c.window.on_key_down(virtual_key::end);
  EXPECT_EQ(c.window.step(), 1);
  EXPECT_TRUE(c.window.log_control().empty());
  EXPECT_EQ(c.input(), "");
}

// In the log End and Ctrl+End move the caret, as in any text area, and the
// report stays; elsewhere End is RESET.
TEST(keyboard_map, end_in_the_log_keeps_the_report) {
  CALCULATOR c;
  c.press("carboplatin-calvert 5 = 90 =");
  const std::string report = c.window.log_control().text();
  EXPECT_FALSE(key_acts_on_calculator(virtual_key::end, "", {.in_log = true}));
  EXPECT_TRUE(c.window.on_key_down(virtual_key::end, "", {.in_log = true}));
  EXPECT_EQ(c.window.log_control().text(), report);
  EXPECT_EQ(c.input(), "575");
  EXPECT_TRUE(key_acts_on_calculator(virtual_key::end, ""));
  c.window.on_key_down(virtual_key::end);
  EXPECT_TRUE(c.window.log_control().empty());
}

// ENTER held on a calculation's last entry: its first repeat would be ENTER
// after a result, which starts afresh and erased the report.
TEST(keyboard_map, a_held_enter_keeps_the_report) {
  CALCULATOR c;
  c.press("carboplatin-calvert 5 = 90");
  c.window.on_key_down(virtual_key::return_key);
  const std::string report = c.window.log_control().text();
  for (int repeat = 0; repeat < 10; ++repeat) {
    c.window.on_key_down(virtual_key::return_key, "",
                         {.press = KEY_PRESS::repeated});
  }
  EXPECT_EQ(c.window.log_control().text(), report);
  EXPECT_EQ(c.input(), "575");
}

// Every command that erases the log or the input line can be undone once
// with Ctrl+Z: the log with its colours, the input line and a calculation
// that waited come back; a second undo brings back what the first replaced.
TEST(undo, brings_back_what_an_erasing_command_erased) {
  const struct {
    const char* before;
    const char* erasing;
  } cases[] = {
      {"carboplatin-calvert 5 = 90 =", "reset"},
      {"carboplatin-calvert 5 = 90 =", "end"},
      {"carboplatin-calvert 5 = 90 = =", "="},  // ENTER after a result.
      {"carboplatin-calvert 5 = 90 =", "bmi-cm-kg"},
      {"carboplatin-calvert 5 = 90 = 7", "lb-to-kg"},
      {"egfr-ckd-epi-2021-mgdl 60 = 2 = 0.9", "reset"},
      {"egfr-ckd-epi-2021-mgdl 60 = 2 =", "bmi-cm-kg"},
      // BACK at the first prompt, the entry taken back and erased.
      {"egfr-ckd-epi-2021-mgdl 60 = back back back", "back"},
      {"12 + 3", "reset"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.before) + " | " + k.erasing);
    CALCULATOR c;
    c.press(k.before);
    LOG_CONTROL log;
    log.set_lines(c.window.log_control().lines());
    const std::string line = c.input();
    const int step = c.window.step();
    const int pending = c.window.pending_operator();
    c.press(k.erasing);
    const std::string after = c.window.log_control().text();
    const std::string line_after = c.input();
    c.window.on_key_down(virtual_key::z);  // Ctrl+Z: no text.
    EXPECT_EQ(c.window.log_control().text(), log.text());
    EXPECT_EQ(colours(c.window.log_control()), colours(log));
    EXPECT_EQ(c.input(), line);
    EXPECT_EQ(c.window.step(), step);
    EXPECT_EQ(c.window.pending_operator(), pending);
    EXPECT_TRUE(c.window.broken_invariant().empty());
    c.press("undo");
    EXPECT_EQ(c.window.log_control().text(), after);
    EXPECT_EQ(c.input(), line_after);
  }
  // A calculation brought back goes on where it was.
  CALCULATOR c;
  c.press("egfr-ckd-epi-2021-mgdl 60 = 2 = reset undo 0.9 =");
  CALCULATOR straight;
  straight.press("egfr-ckd-epi-2021-mgdl 60 = 2 = 0.9 =");
  EXPECT_EQ(c.window.log_control().text(),
            straight.window.log_control().text());
  // Nothing erased, nothing to undo: a beep.
  CALCULATOR idle;
  idle.press("undo");
  EXPECT_EQ(idle.services.beep_count, 1u);
}

TEST(application, about_and_donation_open_the_product_pages) {
  CALCULATOR c;
  c.application.on_command(command_id::about);
  c.application.on_command(command_id::donation);
  EXPECT_EQ(c.services.opened_urls.list(),
            (std::vector<std::string>{
                "https://pages.test/index.html#QUELM_MEDICAL_CALCULATOR",
                "https://pages.test/software/donations.html"}));
  EXPECT_EQ(c.window.log_control().revision(), 0u);
}

// Installed under a folder whose name holds "#", "?", "%" and a blank, the
// pages were opened at another address: "#" started a fragment and "%41"
// became "A".
TEST(application, installed_pages_have_a_percent_encoded_file_address) {
  const PAGE_LOCATIONS pages{"", "/build", "/build/site", "../share/quelm"};
  const std::string base = default_base_url("/opt/p #1?x%41/\u00e9/bin", pages);
  EXPECT_EQ(base, "file:///opt/p%20%231%3Fx%2541/%C3%A9/share/quelm/");
  HEADLESS_CALCULATOR installed(base);
  installed.application.on_command(command_id::about);
  installed.application.on_command(command_id::donation);
  EXPECT_EQ(installed.services.opened_urls.list(),
            (std::vector<std::string>{
                "file:///opt/p%20%231%3Fx%2541/%C3%A9/share/quelm/"
                "index.html#QUELM_MEDICAL_CALCULATOR",
                "file:///opt/p%20%231%3Fx%2541/%C3%A9/share/quelm/software/"
                "donations.html"}));
}

TEST(application, a_page_that_cannot_be_opened_gives_its_address) {
  CALCULATOR c;
  c.services.url_opens = false;
  c.application.on_command(command_id::donation);
  EXPECT_EQ(c.services.messages.list(),
            (std::vector<std::string>{
                "The page could not be opened. Its address is:\r\n"
                "https://pages.test/software/donations.html"}));
}

TEST(application, exit_closes_at_once_even_during_a_calculation) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 170 =");
  c.application.on_command(command_id::exit);
  EXPECT_TRUE(c.services.closed);
  EXPECT_TRUE(c.services.messages.empty());
}

TEST(copy_commands, copy_all_puts_the_log_with_crlf_on_the_clipboard) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 170 = 65 =");
  c.application.on_command(command_id::copy_all);
  ASSERT_EQ(c.services.copy_count, 1u);
  const CLIPBOARD_CONTENT& copied = *c.services.clipboard;
  EXPECT_EQ(copied.text, c.window.log_control().text());
  EXPECT_EQ(
      copied.text.rfind("\r\nMODE : BMI (JAPAN) (CM , KG) \r\n\r\nBMI : ", 0),
      0u);
  EXPECT_EQ(copied.lines.size(), c.window.log_control().lines().size());
  EXPECT_EQ(c.services.whole_log_selections, 1);
  EXPECT_EQ(c.services.window_focus_count, 1);
}

TEST(copy_commands, empty_sources_leave_the_clipboard_alone) {
  CALCULATOR c;
  c.application.on_command(command_id::copy_all);
  c.application.on_command(command_id::copy_result_only);
  c.application.on_command(command_id::copy_selected_area);
  EXPECT_EQ(c.services.copy_count, 0u);
}

TEST(copy_commands, copy_result_and_selection) {
  CALCULATOR c;
  c.press("12.5");
  c.application.on_command(command_id::copy_result_only);
  ASSERT_TRUE(c.services.clipboard);
  EXPECT_EQ(c.services.clipboard->text, "12.5");
  // The rich flavours of a result carry the input line's font.
  EXPECT_EQ(c.services.clipboard->source, COPIED_FROM::input_line);
  EXPECT_EQ(c.services.whole_input_line_selections, 1);
  c.services.selection = {{"MODE : X", {}}, {"1.A", {}}};
  c.application.on_command(command_id::copy_selected_area);
  EXPECT_EQ(c.services.copy_count, 2u);
  EXPECT_EQ(c.services.clipboard->text, "MODE : X\r\n1.A");
  EXPECT_EQ(c.services.clipboard->source, COPIED_FROM::output_log);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/action_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "guided/mode_table.h"
#include "harness/key_tokens.h"
#include "input/keyboard_map.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"
#include "support/calculator.h"

TEST(action_table, ids_labels_tokens_and_typed_texts_are_each_unique) {
  std::set<int> commands;
  std::set<std::string_view> labels;
  std::set<std::string_view> tokens;
  std::set<std::string_view> texts;
  for (const ACTION_ROW& row : action_table) {
    SCOPED_TRACE(static_cast<int>(row.action));
    if (row.command != 0) {
      EXPECT_TRUE(commands.insert(row.command).second);
    }
    if (!row.label.empty()) {
      EXPECT_TRUE(labels.insert(row.label).second);
    }
    for (const ACTION_TOKEN& token : row.tokens) {
      if (!token.name.empty()) {
        EXPECT_TRUE(tokens.insert(token.name).second);
      }
    }
    for (const std::string_view& text : row.typed_texts) {
      if (!text.empty()) {
        EXPECT_TRUE(texts.insert(text).second);
      }
    }
  }
}

TEST(action_table, every_action_can_be_reached_from_outside) {
  // By a button or menu command, or at least by a key token.
  for (const ACTION_ROW& row : action_table) {
    SCOPED_TRACE(static_cast<int>(row.action));
    EXPECT_TRUE(row.command != 0 || !row.tokens[0].name.empty());
  }
}

TEST(action_table, every_button_of_the_template_is_an_action_with_its_label) {
  std::set<ACTION> buttons;
  for (const DIALOG_CONTROL& control : main_window_template().controls) {
    if (control.kind != CONTROL_KIND::push_button) continue;
    SCOPED_TRACE(control.id);
    const ACTION_ROW* row = find_action_by_command(control.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label, control.text);
    EXPECT_TRUE(buttons.insert(row->action).second) << "a second button";
  }
  // And every action with a label has its button.
  for (const ACTION_ROW& row : action_table) {
    if (!row.label.empty()) {
      EXPECT_TRUE(buttons.contains(row.action));
    }
  }
}

TEST(action_table, every_key_of_the_map_reaches_an_action) {
  for (const KEY_MAPPING& mapping : keyboard_map()) {
    for (int key = mapping.first_key; key <= mapping.last_key; ++key) {
      SCOPED_TRACE(key);
      const auto index = static_cast<std::size_t>(mapping.action_of(key));
      ASSERT_LT(index, action_count);
      // A range stays inside its run of actions: the digits.
      if (mapping.last_key != mapping.first_key) {
        EXPECT_LE(mapping.action_of(key), ACTION::digit_9);
      }
    }
  }
}

TEST(action_table, menu_commands_that_are_no_calculation_are_actions) {
  for (int command : window_commands()) {
    SCOPED_TRACE(command);
    const bool calculation = find_mode_by_command(command) != nullptr;
    EXPECT_NE(calculation, find_action_by_command(command) != nullptr);
  }
}

TEST(action_table, each_way_in_performs_the_same_action) {
  // The same action by its button, its token, its typed text and its key,
  // on the same start: the same input line and state.
  const struct {
    const char* start;
    const char* by_button;
    const char* by_token;
    const char* by_text;  // "" when no text types it.
  } cases[] = {
      {"12", "cmd:1026 3 =", "+ 3 =", "char:+ 3 char:="},
      {"12", "cmd:1028 3 =", "* 3 =", "char:\u00d7 3 char:="},
      {"12", "cmd:1029 3 =", "/ 3 =", "char:\u00f7 3 char:="},
      {"12", "cmd:1023", "back", ""},
      {"12", "cmd:1022 5", ". 5", "char:, 5"},
      {"12", "cmd:1024", "end", ""},
      {"100", "cmd:1033", "log10", ""},
      {"2", "cmd:1031 10 =", "pow 10 =", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.by_button);
    CALCULATOR button;
    button.press(c.start).press(c.by_button);
    CALCULATOR token;
    token.press(c.start).press(c.by_token);
    EXPECT_EQ(token.input(), button.input());
    if (*c.by_text != '\0') {
      CALCULATOR typed;
      typed.press(c.start).press(c.by_text);
      EXPECT_EQ(typed.input(), button.input());
    }
  }
}

TEST(action_table, only_digits_the_point_and_back_edit_the_input_line) {
  for (const ACTION_ROW& row : action_table) {
    SCOPED_TRACE(row.label);
    const bool editing =
        row.action <= ACTION::point || row.action == ACTION::back;
    EXPECT_EQ(row.edits_input_line, editing);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/output_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/log_colours.h"

namespace {

struct LOG_FIXTURE : ::testing::Test {
  LOG_CONTROL log;
  OUTPUT_LOG output_log;

  void with_hint() {
    log.set_text(
        "\r\nMODE : BMI (JAPAN) (CM , KG) \r\n(Input a value and push enter in "
        "order)\r\n\r\n1.Enter Height (centimeters)\r\n2.Enter Weight "
        "(kilograms)");
  }
  void without_hint() {
    log.set_text(
        "\r\nMODE : BMI (JAPAN) (CM , KG) \r\n\r\n1.Enter Height "
        "(centimeters)\r\n2.Enter Weight (kilograms)");
  }
  std::string colours() const { return ::colours(log); }
};

}  // namespace

TEST_F(LOG_FIXTURE, select_prompt_line_counts_the_hint_line) {
  with_hint();
  output_log.select_prompt_line(log, 1);
  EXPECT_EQ(colours(), "bbbbhb");
  output_log.select_prompt_line(log, 2);
  EXPECT_EQ(colours(), "bbbbbh");

  without_hint();
  output_log.select_prompt_line(log, 1);
  EXPECT_EQ(colours(), "bbbhb");
}

TEST_F(LOG_FIXTURE, colouring_clears_effects_and_sets_a_white_background) {
  with_hint();
  log.set_line_format(4,
                      {effect::bold | effect::underline, 0x123456, 0x000000});
  output_log.select_prompt_line(log, 1);
  EXPECT_EQ(log.line(4).format,
            (LOG_FORMAT{0, highlight_colour, white_colour}));
  EXPECT_EQ(log.line(0).format, (LOG_FORMAT{0, black_colour, white_colour}));
}

TEST_F(LOG_FIXTURE, mark_prompt_line_keeps_the_other_colours) {
  with_hint();
  output_log.mark_prompt_line(log, 1);
  output_log.mark_prompt_line(log, 2);
  EXPECT_EQ(colours(), "aaaahh");
}

TEST_F(LOG_FIXTURE, write_prompt_value_replaces_only_the_prompt_line) {
  with_hint();
  output_log.select_prompt_line(log, 1);
  output_log.write_prompt_value(log, 1, "1.Enter Height (centimeters) = 170");
  EXPECT_EQ(
      log.text(),
      "\r\nMODE : BMI (JAPAN) (CM , KG) \r\n(Input a value and push enter "
      "in order)\r\n\r\n1.Enter Height (centimeters) = 170\r\n2.Enter "
      "Weight (kilograms)");
  EXPECT_EQ(colours(), "bbbbhb");  // The rewritten line keeps its format.
}

TEST_F(LOG_FIXTURE, a_text_with_line_breaks_is_written_once) {
  without_hint();
  output_log.write_prompt_value(log, 1, "a\r\nb");
  EXPECT_EQ(log.line_count(), 6);
  EXPECT_EQ(log.line(3).text, "a");
  EXPECT_EQ(log.line(4).text, "b");
  EXPECT_EQ(log.line(5).text, "2.Enter Weight (kilograms)");
}

TEST_F(LOG_FIXTURE, lines_past_the_end_colour_nothing_in_highlight) {
  log.set_text("one\r\ntwo");
  select_log_line(log, 3);
  EXPECT_EQ(colours(), "bb");
  output_log.mark_prompt_line(log, 5);
  output_log.write_prompt_value(log, 5, "x");
  EXPECT_EQ(colours(), "bb");
  EXPECT_EQ(log.text(), "one\r\ntwo");
}

TEST_F(LOG_FIXTURE, second_line_operations) {
  log.set_text("\r\nMODE : Body Surface Area (BSA) Height \r\n\r\nx");
  replace_log_line_1(log, "MODE : Body Surface Area (BSA)");
  mark_second_log_line(log);
  EXPECT_EQ(log.line(1).text, "MODE : Body Surface Area (BSA)");
  EXPECT_EQ(colours(), "ahaa");
}

TEST(log_control, an_empty_log_has_one_empty_line) {
  LOG_CONTROL log;
  EXPECT_EQ(log.line_count(), 1);
  EXPECT_TRUE(log.empty());
  log.set_text("a\r\n");
  EXPECT_EQ(log.line_count(), 2);
  EXPECT_EQ(log.text(), "a\r\n");
  log.set_text("");
  EXPECT_TRUE(log.empty());
}

// A view drops the user's selection when the text under it was rewritten
// and keeps it when only colours changed, so it needs to tell the two apart.
TEST(log_control, counts_rewrites_of_the_text_apart_from_recolouring) {
  LOG_CONTROL log;
  log.set_text("a\r\nb");
  const std::uint64_t text = log.text_revision();
  const std::uint64_t any = log.revision();
  log.colour_line(1, highlight_colour);
  EXPECT_EQ(log.text_revision(), text);
  EXPECT_GT(log.revision(), any);
  log.replace_line(0, "c");
  EXPECT_GT(log.text_revision(), text);
  const std::uint64_t replaced = log.text_revision();
  log.set_text("a\r\nb");
  EXPECT_GT(log.text_revision(), replaced);
}

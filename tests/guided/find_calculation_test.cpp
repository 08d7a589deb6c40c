// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a calculation by words: the shared table of queries (the same one
// the terminal's, the window's and the page's tests read), the rule's edges,
// and the finder's texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "guided/find_calculation.h"
#include "guided/mode_table.h"

namespace {

// One line of the shared table: the query exactly as written before the arrow, and the slugs it
// must list in that order, empty when the line says nothing.
struct QUERY_CASE {
  std::string query;
  std::vector<std::string> slugs;
};

// Reads the file named by QUELM_FIND_QUERIES, skipping blank lines, lines starting with '#' and
// lines without " => ". A line such as "ckd zzzz => nothing" gives an empty expected list, since
// the word nothing is dropped. A file that fails to open gives no cases.
std::vector<QUERY_CASE> shared_queries() {
  std::ifstream file(QUELM_FIND_QUERIES);
  std::vector<QUERY_CASE> cases;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t arrow = line.find(" => ");
    if (arrow == std::string::npos) continue;
    QUERY_CASE c{line.substr(0, arrow), {}};
    // The offset of 4 steps over the four characters of " => "; the slugs after it are split on
    // whitespace.
    std::istringstream slugs(line.substr(arrow + 4));
    for (std::string slug; slugs >> slug;) {
      if (slug != "nothing") c.slugs.push_back(slug);
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

// Keeps the finder's order, so comparisons also check ranking, not just membership.
std::vector<std::string> found_slugs(std::string_view query) {
  std::vector<std::string> slugs;
  for (const MODE_ROW* row : find_calculations(query)) {
    slugs.emplace_back(row->slug);
  }
  return slugs;
}

TEST(find_calculation, lists_what_the_shared_table_asks_for) {
  const std::vector<QUERY_CASE> cases = shared_queries();
  // Guards against an unread or wrong path: with no cases the loop below would pass without
  // checking anything. The message names the path.
  ASSERT_GE(cases.size(), 5u) << QUELM_FIND_QUERIES;
  for (const QUERY_CASE& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(found_slugs(c.query), c.slugs);
  }
}

TEST(find_calculation, no_words_list_every_calculation_in_menu_order) {
  // Blanks and tabs alone count as no words.
  for (const char* query : {"", "   ", "\t"}) {
    SCOPED_TRACE(query);
    const std::vector<const MODE_ROW*> found = find_calculations(query);
    // The finder returns pointers into the mode table itself, so the ends are compared by address.
    ASSERT_EQ(found.size(), mode_table().size());
    EXPECT_EQ(found.front(), &mode_table().front());
    EXPECT_EQ(found.back(), &mode_table().back());
  }
}

TEST(find_calculation, every_word_must_answer_in_any_case_and_order) {
  // Case, word order and extra blanks must not change the list or its order.
  EXPECT_EQ(found_slugs("CARBO"), found_slugs("carbo"));
  EXPECT_EQ(found_slugs("2021 ckd"), found_slugs("ckd 2021"));
  EXPECT_EQ(found_slugs("  ckd   2021 "), found_slugs("ckd 2021"));
  // One word that nothing holds empties the list.
  EXPECT_TRUE(found_slugs("ckd zzzz").empty());
}

TEST(find_calculation, race_based_items_say_the_race_coefficient_is_dropped) {
  const MODE_ROW& black = required_mode("gfr-female-black-umol");
  EXPECT_EQ(finder_label(black),
            "Glomerular Filtration Rate (GFR) > MDRD (Sex : Female , Race : "
            "Black , Serum Creatinine \u00b5mol/L) - race coefficient (no "
            "longer recommended)");
  // The note is also part of the row's method text, not only of the finder's label.
  EXPECT_NE(black.method.find("race coefficient (no longer recommended)"),
            std::string_view::npos);
  // The race-free rows carry no such note.
  EXPECT_EQ(finder_label(required_mode("gfr-male-other-mgdl")),
            "Glomerular Filtration Rate (GFR) > MDRD (Sex : Male , Race : "
            "Other , Serum Creatinine mg/dL)");
}

TEST(find_calculation, count_is_said_in_words) {
  // Zero is said as "No", one takes the singular, and any other count the plural.
  EXPECT_EQ(finder_count_text(0), "No calculation found");
  EXPECT_EQ(finder_count_text(1), "1 calculation found");
  EXPECT_EQ(finder_count_text(12), "12 calculations found");
}

}  // namespace

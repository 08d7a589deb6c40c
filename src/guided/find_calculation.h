// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a calculation by the words typed: one rule for the window's and the
// page's "Find Calculation..." and for `quelm-calc list WORDS`. It reads the
// mode table only; showing the list and starting the chosen calculation are
// the front ends' business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MODE_ROW;

// Whether the row answers the query: every word of it (split at blanks)
// occurs, without regard to case, in the row's menu popups, item text,
// title, slug, method or note. An empty query answers every row.
bool answers_query(const MODE_ROW& row, std::string_view query);

// The rows that answer the query, in menu order.
std::vector<const MODE_ROW*> find_calculations(std::string_view query);

// How the finder lists a row: its popups and item text, as the menus show
// them ("Glomerular Filtration Rate (GFR) > MDRD (...)"), and its note, if
// any, after a dash ("... - race coefficient (no longer recommended)").
std::string finder_label(const MODE_ROW& row);

// What a screen reader says of the list: "3 calculations found", "1
// calculation found", "No calculation found".
std::string finder_count_text(std::size_t count);

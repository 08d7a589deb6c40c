// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/find_calculation.h"

#include "guided/mode_table.h"

namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lower(c);
  return result;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
         c == '\v';
}

// Everything a user may type to find the row, lower case, one blank between
// the fields so that no word is made of two fields' ends.
std::string searched_text(const MODE_ROW& row) {
  std::string text;
  for (std::string_view popup : row.popups) text += std::string(popup) + ' ';
  for (std::string_view field :
       {row.item_text, row.title, row.slug, row.method, row.note}) {
    text.append(field).push_back(' ');
  }
  return lowered(text);
}

}  // namespace

bool answers_query(const MODE_ROW& row, std::string_view query) {
  const std::string searched = searched_text(row);
  std::size_t at = 0;
  while (at < query.size()) {
    while (at < query.size() && is_blank(query[at])) ++at;
    std::size_t end = at;
    while (end < query.size() && !is_blank(query[end])) ++end;
    if (end > at && searched.find(lowered(query.substr(at, end - at))) ==
                        std::string::npos) {
      return false;
    }
    at = end;
  }
  return true;
}

std::vector<const MODE_ROW*> find_calculations(std::string_view query) {
  std::vector<const MODE_ROW*> found;
  for (const MODE_ROW& row : mode_table()) {
    if (answers_query(row, query)) found.push_back(&row);
  }
  return found;
}

std::string finder_label(const MODE_ROW& row) {
  std::string label;
  for (std::string_view popup : row.popups) label += std::string(popup) + " > ";
  label += row.item_text;
  if (!row.note.empty()) label += " - " + std::string(row.note);
  return label;
}

std::string finder_count_text(std::size_t count) {
  if (count == 0) return "No calculation found";
  return std::to_string(count) +
         (count == 1 ? " calculation found" : " calculations found");
}

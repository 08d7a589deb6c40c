// SPDX-License-Identifier: GPL-3.0-or-later
// A text joined at compile time from named constant parts, so that a part
// said in several texts (a source that several methods cite, the common start
// of three menu items) is written once. It makes no text at run time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The characters of the joined parts, in one constant array.
template <const std::string_view&... parts>
struct JOINED_TEXT {
  static constexpr std::size_t size = (parts.size() + ...);
  static constexpr std::array<char, size> characters = [] {
    std::array<char, size> joined{};
    std::size_t at = 0;
    for (std::string_view part : {parts...}) {
      for (char c : part) joined[at++] = c;
    }
    return joined;
  }();
};

// `joined_text<drug_item_start, per_minute_item_end>`: one constant view of
// the parts in their order.
template <const std::string_view&... parts>
inline constexpr std::string_view joined_text{
    JOINED_TEXT<parts...>::characters.data(), JOINED_TEXT<parts...>::size};

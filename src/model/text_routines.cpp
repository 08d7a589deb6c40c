// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_routines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

bool shows_non_finite_value(std::string_view text) {
  const auto is_letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  for (std::size_t start = 0; start < text.size();) {
    if (!is_letter(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && is_letter(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    if (word == "inf" || word == "nan" || word == "infinity") return true;
    start = end;
  }
  return false;
}

std::string percent_encode(std::string_view text, std::string_view kept) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    if (kept.find(c) != std::string_view::npos) {
      result += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      result += '%';
      result += hex[byte >> 4];
      result += hex[byte & 0xF];
    }
  }
  return result;
}

std::string replace_all(std::string_view text, std::string_view old_text,
                        std::string_view new_text) {
  if (old_text.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t position = 0;
  while (true) {
    const std::size_t found = text.find(old_text, position);
    if (found == std::string_view::npos) break;
    result.append(text.substr(position, found - position));
    result.append(new_text);
    position = found + old_text.size();
  }
  result.append(text.substr(position));
  return result;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace {

// The characters of a text, each as its bytes; a byte that starts no valid
// sequence counts as one character.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length =
        std::max<std::size_t>(1, utf8_sequence_length(text.substr(i)));
    result.push_back(text.substr(i, length));
    i += length;
  }
  return result;
}

}  // namespace

std::size_t character_count(std::string_view text) {
  return characters(text).size();
}

std::vector<std::string> wrap_text(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  if (width == 0) return lines;
  std::string line;
  std::size_t line_width = 0;
  const auto end_line = [&] {
    if (line_width > 0) lines.push_back(line);
    line.clear();
    line_width = 0;
  };
  std::size_t position = 0;
  while (position < text.size()) {
    if (text[position] == ' ') {
      ++position;
      continue;
    }
    std::size_t word_end = text.find(' ', position);
    if (word_end == std::string_view::npos) word_end = text.size();
    const std::vector<std::string_view> word =
        characters(text.substr(position, word_end - position));
    position = word_end;
    if (line_width > 0 && line_width + 1 + word.size() > width) end_line();
    if (line_width > 0) {
      line += ' ';
      ++line_width;
    }
    for (std::string_view character : word) {
      if (line_width == width) end_line();
      line += character;
      ++line_width;
    }
  }
  end_line();
  return lines;
}

std::size_t utf8_sequence_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&text](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range of the second byte, which rules out overlong forms, surrogates
  // and code points beyond U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool is_control_character(std::string_view character) {
  if (character.size() == 1) {
    const auto byte = static_cast<unsigned char>(character[0]);
    return byte < 0x20 || byte == 0x7F;
  }
  return character.size() == 2 &&
         static_cast<unsigned char>(character[0]) == 0xC2 &&
         static_cast<unsigned char>(character[1]) <= 0x9F;
}

bool is_bidirectional_control(std::string_view character) {
  // U+200E, U+200F: E2 80 8E, E2 80 8F; U+202A to U+202E: E2 80 AA to
  // E2 80 AE; U+2066 to U+2069: E2 81 A6 to E2 81 A9.
  if (character.size() != 3 || static_cast<unsigned char>(character[0]) != 0xE2)
    return false;
  const auto second = static_cast<unsigned char>(character[1]);
  const auto third = static_cast<unsigned char>(character[2]);
  if (second == 0x80) {
    return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
  }
  return second == 0x81 && third >= 0xA6 && third <= 0xA9;
}

std::string bidirectional_control_escape(std::string_view character) {
  const auto second = static_cast<unsigned char>(character[1]);
  const auto third = static_cast<unsigned char>(character[2]);
  // Three bytes 1110xxxx 10yyyyyy 10zzzzzz make the code point
  // xxxxyyyyyyzzzzzz.
  const unsigned code = 0x2000u | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", code);
  return text;
}

std::string quoted_text(std::string_view text, std::size_t longest) {
  constexpr std::string_view hex = "0123456789abcdef";
  const auto hex_byte = [&hex](std::string& out, unsigned char byte) {
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
  };
  std::string result = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    if (i + std::max<std::size_t>(length, 1) > longest) {
      result += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    if (length == 0) {
      result += "\\x";
      hex_byte(result, byte);
      i += 1;
      continue;
    }
    const std::string_view character = text.substr(i, length);
    if (character == "\"" || character == "\\") {
      result += '\\';
      result += character;
    } else if (is_bidirectional_control(character)) {
      result += bidirectional_control_escape(character);
    } else if (is_control_character(character)) {
      if (length == 1) {
        result += "\\x";
        hex_byte(result, byte);
      } else {
        result += "\\u00";
        hex_byte(result, static_cast<unsigned char>(character[1]));
      }
    } else {
      result += character;
    }
    i += length;
  }
  result += '"';
  return result;
}

namespace {

bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

// The units a report writes after a number: a word that starts with one of
// them ("mL/min", "m²)", "years.") is the number's unit. Ordinary words
// ("to", "or", "times") are not, and are free to wrap.
constexpr std::array<std::string_view, 24> units = {
    "%",   "mL", "L",     "dL",   "m²",    "m",      "kg",    "g",
    "mg",  "µg", "cm",    "mm",   "µmol",  "mmol",   "mol",   "mEq",
    "min", "h",  "hours", "days", "weeks", "months", "years", "IU"};

// Whether the word (up to its next blank) is a unit, alone or followed by
// "/", "·", punctuation or a closing bracket.
bool is_unit(std::string_view word) {
  word = word.substr(0, word.find(' '));
  return std::any_of(units.begin(), units.end(), [word](std::string_view unit) {
    if (!word.starts_with(unit)) return false;
    if (word.size() == unit.size()) return true;
    const std::string_view rest = word.substr(unit.size());
    return std::string_view("/),.;:").find(rest.front()) !=
               std::string_view::npos ||
           rest.starts_with("·") || rest.starts_with("²");
  });
}

}  // namespace

std::string with_units_kept(std::string_view text) {
  constexpr std::string_view no_break_space = "\u00A0";
  constexpr std::array<std::string_view, 5> comparisons = {"≥", "≤", "<", ">",
                                                           "="};
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' || i == 0 || i + 1 >= text.size()) {
      kept += text[i];
      continue;
    }
    const std::size_t word_start = text.rfind(' ', i - 1);
    const std::size_t before_start =
        word_start == std::string_view::npos ? 0 : word_start + 1;
    const std::string_view before = text.substr(before_start, i - before_start);
    const bool number_before = !before.empty() && is_ascii_digit(before.back());
    const bool comparison_before =
        std::find(comparisons.begin(), comparisons.end(), before) !=
        comparisons.end();
    if ((number_before && is_unit(text.substr(i + 1))) ||
        (comparison_before && is_ascii_digit(text[i + 1]))) {
      kept += no_break_space;
    } else {
      kept += ' ';
    }
  }
  return kept;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The output log as a list of lines (paragraphs), each with its text and one
// character format. It stands in for a rich edit control: the select-a-line-
// then-format sequences of the log operations become direct operations on a
// line. It does not know prompts or modes; OUTPUT_LOG does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Colours are COLORREF values: 0x00BBGGRR.
using COLOUR = std::uint32_t;
inline constexpr COLOUR black_colour = 0x000000;
inline constexpr COLOUR white_colour = 0xFFFFFF;
// The highlight: magenta (hue 300 degrees, saturation 80 %) at a lightness
// of 40 %, red 184, green 20, blue 184: 5.5:1 against the white log and
// 4.8:1 against the window's face, where the brighter RGB(225, 25, 225)
// gives 3.9:1, short of the 4.5:1 that normal text needs (WCAG 1.4.3).
inline constexpr COLOUR highlight_colour = 0xB814B8;
// Caution lines of a report: dark red, red 160, 7:1 against white.
inline constexpr COLOUR caution_colour = 0x0000A0;

// Character effects. A line whose effects hold automatic_text_colour shows
// the control's default text colour, whatever text_colour says; likewise for
// the background.
namespace effect {
inline constexpr std::uint32_t bold = 0x00000001;
inline constexpr std::uint32_t italic = 0x00000002;
inline constexpr std::uint32_t underline = 0x00000004;
inline constexpr std::uint32_t automatic_background = 0x04000000;
inline constexpr std::uint32_t automatic_text_colour = 0x40000000;
}  // namespace effect

struct LOG_FORMAT {
  std::uint32_t effects =
      effect::automatic_text_colour | effect::automatic_background;
  COLOUR text_colour = black_colour;
  COLOUR background_colour = white_colour;

  bool operator==(const LOG_FORMAT&) const = default;
};

// The format colour_line gives: the text colour on white, no effects.
constexpr LOG_FORMAT coloured(COLOUR text_colour) {
  return {0, text_colour, white_colour};
}

// The longest line, in characters, that the log shows whole in the window
// and in the page: the core wraps the lines it writes itself (cautions,
// notes, the method) to it.
inline constexpr std::size_t log_line_width = 72;

struct LOG_LINE {
  std::string text;
  LOG_FORMAT format;
};

class LOG_CONTROL {
 public:
  LOG_CONTROL();

  // Replaces the whole text; every line takes the default format. Lines are
  // separated by "\r\n"; an empty text is one empty line.
  void set_text(std::string_view text);
  // Replaces every line with its format, as the undo of an erasing command
  // brings a log back.
  void set_lines(std::vector<LOG_LINE> lines);
  std::string text() const;  // The lines joined by "\r\n".
  bool empty() const;

  int line_count() const { return static_cast<int>(lines_.size()); }
  bool has_line(int index) const { return index >= 0 && index < line_count(); }
  const LOG_LINE& line(int index) const {
    return lines_.at(static_cast<std::size_t>(index));
  }
  const std::vector<LOG_LINE>& lines() const { return lines_; }

  // Replaces the characters of a line (0-based); the line keeps its format,
  // and a text with line breaks becomes several lines in that format. A line
  // past the end is left alone.
  void replace_line(int index, std::string_view text);

  // Inserts lines before the line at index (0-based; the line count appends
  // them), each in the format given.
  void insert_lines(int index, const std::vector<std::string>& texts,
                    const LOG_FORMAT& format = {});

  // Colours a line (0-based): every effect cleared, the text colour given,
  // a white background. A line past the end is left alone.
  void colour_line(int index, COLOUR text_colour);

  // Sets a line's whole format, as a user's formatting would.
  void set_line_format(int index, const LOG_FORMAT& format);

  // Counts every change, so that a view redraws only a changed log.
  std::uint64_t revision() const { return revision_; }
  // Counts the changes of the text alone (set_text, replace_line): a view
  // drops the user's selection when the text it covered was rewritten, and
  // keeps it when only formats changed.
  std::uint64_t text_revision() const { return text_revision_; }

 private:
  std::vector<LOG_LINE> lines_;
  std::uint64_t revision_ = 0;
  std::uint64_t text_revision_ = 0;
};

// The text split at every "\r\n"; an empty text gives one empty line.
std::vector<std::string> split_lines(std::string_view text);

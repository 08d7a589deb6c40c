// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every report is made of. A value is followed by its unit or its
// classification in brackets and one blank, "24.2 (normal weight zone) "; a
// labelled line puts "label : " before it; lines end with the log's one line
// break.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/number_format.h"

inline constexpr std::string_view report_line_break = "\r\n";

// "value (unit) ".
inline std::string with_unit(std::string_view value, std::string_view unit) {
  std::string text(value);
  text += " (";
  text += unit;
  text += ") ";
  return text;
}

// "label : value (unit) ".
inline std::string labelled(std::string_view label, std::string_view value,
                            std::string_view unit) {
  return std::string(label) + " : " + with_unit(value, unit);
}

// One zone of a classification by weight: "<lower><unit> <= <zone>" and
// " < <upper><unit>" where the zone has those limits, then a line break.
inline std::string zone_line(std::optional<double> lower, std::string_view zone,
                             std::optional<double> upper,
                             std::string_view unit) {
  std::string line;
  if (lower) {
    line += format_number(*lower);
    line += unit;
    line += " <= ";
  }
  line += zone;
  if (upper) {
    line += " < ";
    line += format_number(*upper);
    line += unit;
  }
  line += report_line_break;
  return line;
}

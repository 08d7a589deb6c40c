// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader says for a finished calculation, made from the
// report as the log shows it: the marked line that carries the result, with
// its label and its unit or classification ("BMI 142.857, obese level 4
// zone"), a GFR category with the value it classifies, each in the log's
// order, then each caution ("Caution: ...") and each note. Every front end says
// these same words, whatever has the focus.
#pragma once

#include <string>
#include <vector>

#include "display/log_control.h"

std::string report_announcement(const LOG_CONTROL& log,
                                const std::string& result_text,
                                const std::vector<std::string>& cautions,
                                const std::vector<std::string>& notes);

// The text of the first highlighted line (the prompt that waits), trimmed;
// empty when no line is highlighted.
std::string highlighted_line(const LOG_CONTROL& log);

// A number as a screen reader should say it: "inf" and "-inf" in words
// ("infinity", "minus infinity"), "nan" and "-nan" as "not a number", any
// other text as it is.
std::string spoken_number(std::string text);

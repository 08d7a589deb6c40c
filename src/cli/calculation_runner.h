// SPDX-License-Identifier: GPL-3.0-or-later
// One guided calculation from the command line: `quelm-calc SLUG VALUE...`
// selects the mode by its menu command and feeds each value as the window
// takes it, and `quelm-calc list` names every calculation and its inputs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/terminal_io.h"

// What a calculation prints: the log, the input line alone, JSON, or the
// result as a FHIR Observation.
enum class CALCULATION_OUTPUT { log, result, json, fhir };

// Every calculation, or those that answer the words of query, as the finder
// of the window lists them; none answering is exit status 1.
TOOL_OUTPUT list_calculations(bool json, std::string_view query = {});

// slug need not name a calculation: an unknown one is a usage error that
// names the nearest slugs. With a patient's FHIR file (record_path not
// empty), the values given fill the first inputs and the file the rest; an
// input the file cannot fill is refused, naming it.
TOOL_OUTPUT run_calculation(std::string_view slug,
                            const std::vector<std::string>& values,
                            CALCULATION_OUTPUT output,
                            const std::string& base_url,
                            const std::string& record_path = {});

// SPDX-License-Identifier: GPL-3.0-or-later
// A finished calculation's result as a FHIR R4 Observation (JSON), to hand
// back to the patient's record: status final, the LOINC code of the result
// where LOINC has one, the value with its UCUM unit, the method, the values
// it was derived from when they came from the record, the program that
// computed it, and each caution as a note. It writes text only; where the
// text goes (standard output, the clipboard) is the front end's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RESULT_OBSERVATION {
  std::string_view slug;
  std::string title;        // The calculation's title, for a result
                            // without a LOINC code.
  std::string result_text;  // The result as the input line shows it.
  std::string method;
  std::vector<std::string> notes;         // The report's cautions and notes.
  std::vector<std::string> derived_from;  // "Observation/cr-2", ...
  std::string subject;                    // "Patient/p1", or empty.
  std::string effective;                  // When: "2026-12-18T10:15:00Z".
  std::string device;                     // The program and its version.
};

// The Observation as JSON, indented by two spaces, ending in a line break;
// empty when the calculation has no result to hand back.
std::string observation_json(const RESULT_OBSERVATION& result);

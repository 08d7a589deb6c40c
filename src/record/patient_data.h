// SPDX-License-Identifier: GPL-3.0-or-later
// A patient's data read from a FHIR R4 file (JSON: a Bundle of any type, or
// one Patient or Observation), and the values it proposes for the prompts of
// a guided calculation. Only results the record has finished (status final,
// amended or corrected) with a LOINC code of a quantity the calculator asks
// are kept; each keeps the reason it cannot be proposed, if it cannot. A
// file that is not FHIR, holds two patients, or is too large or too deep is
// refused whole. Nothing is stored or sent anywhere: the data lives as long
// as the caller keeps it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/sex.h"

// The limits of a file the calculator reads: far above a patient's export
// of laboratory results, far below what would strain the program.
inline constexpr std::size_t largest_record_file = 8 * 1024 * 1024;
inline constexpr int deepest_record_nesting = 64;

// One result of a LOINC code the calculator asks.
struct RECORD_OBSERVATION {
  std::string reference;  // "Observation/cr-2"
  std::string code;       // "2160-0"
  std::string date;       // The effective date and time as written.
  double value = 0.0;
  std::string unit;  // The UCUM code as written.
  // Why the result cannot be proposed ("the value has the comparator <"),
  // or empty.
  std::string refusal;
};

struct PATIENT_DATA {
  std::string patient;     // "Patient/p1", or empty without a Patient.
  std::string birth_date;  // As written: "1960-03-01"; empty if none.
  std::optional<SEX> sex;  // From gender male or female only.
  std::vector<RECORD_OBSERVATION> observations;
  // The date the file was read on (YYYY-MM-DD): an age is reckoned to it
  // when the calculation proposes no dated value.
  std::string today;
};

struct RECORD_READ {
  std::optional<PATIENT_DATA> data;
  std::string refusal;  // Why the whole file is refused, if it is.
};

// Reads the text of a FHIR file; today is the date of reading (YYYY-MM-DD).
RECORD_READ read_patient_data(std::string_view text, std::string today);

// A value proposed for a prompt, or the reason the record's value is not.
struct RECORD_PROPOSAL {
  std::string entry;      // For the input line: "1.2", "2" (Female).
  std::string source;     // "Observation/cr-2, 2026-12-01, 1.2 mg/dL"
  std::string reference;  // "Observation/cr-2", or "Patient/p1"
  std::string code;       // "2160-0"; empty for age and sex.
  std::string date;       // "2026-12-01"; empty for sex.
  std::string refusal;    // Non-empty: nothing is proposed, and why.
};

// What the record holds for a prompt that asks quantity in unit (as the
// prompts name them: "Serum creatinine", "µmol/L"); nothing when it holds
// nothing of that quantity. An age ("Age" in years or months) is reckoned
// to age_date (YYYY-MM-DD), the latest date of the calculation's other
// values, or to the day of reading when age_date is empty. A sex ("Sex")
// is proposed as its choice: 1 male, 2 female.
std::optional<RECORD_PROPOSAL> record_proposal(const PATIENT_DATA& data,
                                               std::string_view quantity,
                                               std::string_view unit,
                                               std::string_view age_date);

// What an opened file holds, for the message that opens it: the patient
// ("Patient/p1, born 1960-03-01, female"), how many results, and one line
// for each result that cannot be proposed, with its reason.
std::vector<std::string> patient_data_summary(const PATIENT_DATA& data);

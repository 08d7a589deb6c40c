// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a FHIR R4 file with nlohmann::json, a JSON library kept by many
// (never a parser of our own for a file from elsewhere), and proposing its
// values for the prompts.
#include "record/patient_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "model/number_format.h"
#include "record/record_codes.h"

namespace {

using json = nlohmann::ordered_json;

std::string text_of(const json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

const json* member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// The quantity whose codes hold a LOINC code, if any.
const RECORD_QUANTITY* quantity_of_code(std::string_view code) {
  for (const RECORD_QUANTITY& quantity : all_record_quantities) {
    if (std::find(quantity.codes.begin(), quantity.codes.end(), code) !=
        quantity.codes.end()) {
      return &quantity;
    }
  }
  return nullptr;
}

const RECORD_UNIT* unit_of(const RECORD_QUANTITY& quantity,
                           std::string_view ucum) {
  for (const RECORD_UNIT& unit : quantity.units) {
    if (unit.ucum == ucum) return &unit;
  }
  return nullptr;
}

const KNOWN_UNIT* known_unit(std::string_view ucum) {
  for (const KNOWN_UNIT& unit : known_units) {
    if (unit.ucum == ucum) return &unit;
  }
  return nullptr;
}

bool finished_status(std::string_view status) {
  return status == "final" || status == "amended" || status == "corrected";
}

// The units a quantity is taken in, for a reason: "mg/dL, umol/L, mg/L".
std::string units_listed(const RECORD_QUANTITY& quantity) {
  std::string text;
  for (const RECORD_UNIT& unit : quantity.units) {
    if (!text.empty()) text += ", ";
    text += unit.ucum;
  }
  return text;
}

// Why a result's value cannot be proposed, or empty; the value and its unit
// are filled in when it can.
std::string value_refusal(const json& quantity_json,
                          const RECORD_QUANTITY& quantity,
                          RECORD_OBSERVATION& observation) {
  if (!quantity_json.is_object()) return "it has no valueQuantity";
  if (const json* comparator = member(quantity_json, "comparator")) {
    return "the value has the comparator " +
           (comparator->is_string() ? comparator->get<std::string>() : "") +
           ": it is a limit, not a measurement";
  }
  const json* value = member(quantity_json, "value");
  if (value == nullptr || !value->is_number() ||
      !std::isfinite(value->get<double>())) {
    return "the value is not a finite number";
  }
  observation.value = value->get<double>();
  const std::string code = text_of(quantity_json, "code");
  const std::string written = text_of(quantity_json, "unit");
  if (code.empty()) {
    return written.empty() ? "the value has no unit"
                           : "the unit \"" + written + "\" has no UCUM code";
  }
  if (text_of(quantity_json, "system") != ucum_system) {
    return "the unit \"" + code + "\" is not coded in UCUM (system " +
           std::string(ucum_system) + ")";
  }
  observation.unit = code;
  if (unit_of(quantity, code) != nullptr) {
    const std::string_view measures = known_unit(code)->measures;
    for (const CODE_MEASURE& coded : code_measures) {
      if (coded.code == observation.code && coded.measures != measures) {
        return "the code " + observation.code + " is " +
               std::string(coded.measures) + ", the unit " + code + " " +
               std::string(measures) + ": the code and the unit disagree";
      }
    }
    return {};
  }
  const KNOWN_UNIT* known = known_unit(code);
  if (known == nullptr) {
    return "the UCUM unit \"" + code + "\" is not one the calculator knows";
  }
  if (quantity.per_body_surface && code == "mL/min") {
    return "an eGFR per 1.73 m² is given in mL/min: the code and the unit "
           "disagree";
  }
  return "the unit " + code + " is " + std::string(known->measures) +
         ", not a unit of " + std::string(quantity.quantity) + " (" +
         units_listed(quantity) + ")";
}

// The LOINC code of an Observation that the calculator asks, or a reason
// when the code is there without the LOINC system.
struct CODE_FOUND {
  std::string code;
  std::string refusal;
};
CODE_FOUND asked_loinc_code(const json& resource) {
  CODE_FOUND found;
  const json* code = member(resource, "code");
  const json* codings = code != nullptr ? member(*code, "coding") : nullptr;
  if (codings == nullptr || !codings->is_array()) return found;
  for (const json& coding : *codings) {
    const std::string value = text_of(coding, "code");
    if (quantity_of_code(value) == nullptr) continue;
    if (text_of(coding, "system") == loinc_system) return {value, {}};
    found = {value, "the code " + value + " is not coded in LOINC (system " +
                        std::string(loinc_system) + ")"};
  }
  return found;
}

std::string effective_date(const json& resource) {
  std::string date = text_of(resource, "effectiveDateTime");
  if (date.empty()) {
    if (const json* period = member(resource, "effectivePeriod")) {
      date = text_of(*period, "start");
    }
  }
  if (date.empty()) date = text_of(resource, "effectiveInstant");
  return date;
}

struct FILE_READING {
  PATIENT_DATA data;
  std::set<std::string> patient_keys;  // "Patient/p1" and its full URL.
  std::set<std::string> patients;      // The Patients' references.
  std::set<std::string> subjects;      // The Observations' subjects.
};

void read_patient(const json& resource, const std::string& full_url,
                  FILE_READING& reading) {
  const std::string reference = "Patient/" + text_of(resource, "id");
  reading.patients.insert(reference);
  reading.patient_keys.insert(reference);
  if (!full_url.empty()) reading.patient_keys.insert(full_url);
  reading.data.patient = reference;
  reading.data.birth_date = text_of(resource, "birthDate");
  const std::string gender = text_of(resource, "gender");
  if (gender == "male") reading.data.sex = SEX::male;
  if (gender == "female") reading.data.sex = SEX::female;
}

void read_observation(const json& resource, FILE_READING& reading) {
  if (!finished_status(text_of(resource, "status"))) return;
  const CODE_FOUND code = asked_loinc_code(resource);
  if (code.code.empty()) return;
  if (const json* subject = member(resource, "subject")) {
    const std::string reference = text_of(*subject, "reference");
    if (!reference.empty()) reading.subjects.insert(reference);
  }
  RECORD_OBSERVATION observation;
  observation.reference = "Observation/" + text_of(resource, "id");
  observation.code = code.code;
  observation.date = effective_date(resource);
  observation.refusal = code.refusal;
  if (observation.refusal.empty() && observation.date.empty()) {
    observation.refusal = "it has no effective date";
  } else if (observation.refusal.empty() && observation.date.size() < 10) {
    observation.refusal =
        "its effective date " + observation.date + " has no day";
  }
  if (observation.refusal.empty()) {
    const json* quantity = member(resource, "valueQuantity");
    observation.refusal =
        value_refusal(quantity != nullptr ? *quantity : json(),
                      *quantity_of_code(code.code), observation);
  }
  reading.data.observations.push_back(std::move(observation));
}

// Whether every result belongs to the one patient of the file.
std::string two_patients(const FILE_READING& reading) {
  if (reading.patients.size() > 1) {
    return "the file holds two patients: " + *reading.patients.begin() +
           " and " + *std::next(reading.patients.begin());
  }
  if (reading.patients.empty()) {
    if (reading.subjects.size() > 1) {
      return "the file holds results of two patients: " +
             *reading.subjects.begin() + " and " +
             *std::next(reading.subjects.begin());
    }
    return {};
  }
  for (const std::string& subject : reading.subjects) {
    if (reading.patient_keys.count(subject) == 0) {
      return "the file holds results of another patient than " +
             *reading.patients.begin() + ": " + subject;
    }
  }
  return {};
}

std::string file_refusal(const json& document) {
  if (document.is_discarded()) return "the file is not JSON";
  if (!document.is_object()) {
    return "the file is not a FHIR R4 resource in JSON";
  }
  const std::string type = text_of(document, "resourceType");
  if (type.empty()) {
    return "the file is not a FHIR R4 resource: it has no resourceType";
  }
  if (type != "Bundle" && type != "Patient" && type != "Observation") {
    return "the file is a FHIR " + type +
           ", not a Bundle, a Patient or an Observation";
  }
  return {};
}

}  // namespace

RECORD_READ read_patient_data(std::string_view text, std::string today) {
  if (text.size() > largest_record_file) {
    return {{},
            "the file is larger than the " +
                std::to_string(largest_record_file >> 20) +
                " MiB the calculator reads"};
  }
  // The JSON library ends its input at a NUL byte, which no JSON text holds:
  // what follows one would go unread.
  if (text.find('\0') != std::string_view::npos) {
    return {{}, "the file is not JSON: it holds a NUL byte"};
  }
  // The parser keeps its own stack on the heap, so a deep file cannot
  // overflow the program's; what nests deeper than a resource does is
  // dropped as it is read, and the file refused.
  bool too_deep = false;
  const json document = json::parse(
      text,
      [&too_deep](int depth, nlohmann::json::parse_event_t, json&) {
        if (depth > deepest_record_nesting) too_deep = true;
        return !too_deep;
      },
      false);
  if (too_deep) {
    return {{},
            "the file nests deeper than " +
                std::to_string(deepest_record_nesting) +
                " levels, more than a FHIR resource does"};
  }
  if (std::string refusal = file_refusal(document); !refusal.empty()) {
    return {{}, refusal};
  }
  FILE_READING reading;
  reading.data.today = std::move(today);
  const auto read_resource = [&reading](const json& resource,
                                        const std::string& full_url) {
    const std::string type = text_of(resource, "resourceType");
    if (type == "Patient") read_patient(resource, full_url, reading);
    if (type == "Observation") read_observation(resource, reading);
  };
  if (text_of(document, "resourceType") == "Bundle") {
    if (const json* entries = member(document, "entry");
        entries != nullptr && entries->is_array()) {
      for (const json& entry : *entries) {
        if (const json* resource = member(entry, "resource")) {
          read_resource(*resource, text_of(entry, "fullUrl"));
        }
      }
    }
  } else {
    read_resource(document, {});
  }
  if (std::string refusal = two_patients(reading); !refusal.empty()) {
    return {{}, refusal};
  }
  // The most recent first.
  std::stable_sort(reading.data.observations.begin(),
                   reading.data.observations.end(),
                   [](const RECORD_OBSERVATION& a,
                      const RECORD_OBSERVATION& b) { return a.date > b.date; });
  return {std::move(reading.data), {}};
}

namespace {

struct CALENDAR_DATE {
  int year, month, day;
};

// A date as FHIR writes one to the day, "1960-03-15", at the start of the
// text (a date and time has it too); nothing for anything else.
std::optional<CALENDAR_DATE> calendar_date(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  const auto number = [text](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const CALENDAR_DATE date{number(0, 4), number(5, 2), number(8, 2)};
  if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31) {
    return std::nullopt;
  }
  return date;
}

// Whole years or months from a birth date to a date.
std::optional<int> completed_units(std::string_view birth, std::string_view on,
                                   bool months) {
  const auto born = calendar_date(birth);
  const auto then = calendar_date(on);
  if (birth.size() != 10 || !born || !then) return std::nullopt;
  const int total = (then->year - born->year) * 12 +
                    (then->month - born->month) -
                    (then->day < born->day ? 1 : 0);
  return months ? total : (total < 0 ? total : total / 12);
}

std::optional<RECORD_PROPOSAL> age_proposal(const PATIENT_DATA& data,
                                            std::string_view unit,
                                            std::string_view age_date) {
  if (data.patient.empty() || data.birth_date.empty()) return std::nullopt;
  const std::string on(age_date.empty() ? std::string_view(data.today)
                                        : age_date.substr(0, 10));
  RECORD_PROPOSAL proposal;
  proposal.reference = data.patient;
  proposal.date = on;
  const std::optional<int> age =
      completed_units(data.birth_date, on, unit == "months");
  if (!age) {
    proposal.refusal = data.patient + " gives the birth date " +
                       data.birth_date + ", not a whole date (YYYY-MM-DD)";
  } else if (*age < 0) {
    proposal.refusal = data.patient + " gives the birth date " +
                       data.birth_date + ", after " + on;
  } else {
    proposal.entry = std::to_string(*age);
    proposal.source = data.patient + ", born " + data.birth_date + ", age on " +
                      on + ": " + proposal.entry + " " + std::string(unit);
  }
  return proposal;
}

std::optional<RECORD_PROPOSAL> sex_proposal(const PATIENT_DATA& data) {
  if (data.patient.empty()) return std::nullopt;
  RECORD_PROPOSAL proposal;
  proposal.reference = data.patient;
  if (!data.sex) {
    proposal.refusal =
        data.patient + " gives no gender male or female: it is asked";
  } else {
    const bool female = *data.sex == SEX::female;
    proposal.entry = female ? "2" : "1";
    proposal.source = data.patient + ", gender " + (female ? "female" : "male");
  }
  return proposal;
}

std::string_view ucum_of_prompt_unit(std::string_view unit) {
  for (const PROMPT_UNIT_CODE& code : prompt_unit_codes) {
    if (code.prompt_unit == unit) return code.ucum;
  }
  return unit;
}

}  // namespace

std::optional<RECORD_PROPOSAL> record_proposal(const PATIENT_DATA& data,
                                               std::string_view quantity,
                                               std::string_view unit,
                                               std::string_view age_date) {
  if (quantity == "Age") return age_proposal(data, unit, age_date);
  if (quantity == "Sex") return sex_proposal(data);
  const auto asked =
      std::find_if(all_record_quantities.begin(), all_record_quantities.end(),
                   [quantity](const RECORD_QUANTITY& row) {
                     return row.quantity == quantity;
                   });
  if (asked == all_record_quantities.end()) return std::nullopt;
  const RECORD_UNIT* wanted = unit_of(*asked, ucum_of_prompt_unit(unit));
  if (wanted == nullptr) return std::nullopt;
  std::size_t skip = asked->result == RECORD_RESULT::previous ? 1 : 0;
  for (const RECORD_OBSERVATION& observation : data.observations) {
    if (std::find(asked->codes.begin(), asked->codes.end(), observation.code) ==
        asked->codes.end()) {
      continue;
    }
    if (skip-- > 0) continue;
    RECORD_PROPOSAL proposal;
    proposal.reference = observation.reference;
    proposal.code = observation.code;
    proposal.date = observation.date.substr(0, 10);
    if (!observation.refusal.empty()) {
      proposal.refusal = observation.reference + " (LOINC " + observation.code +
                         "): " + observation.refusal;
      return proposal;
    }
    const RECORD_UNIT& from = *unit_of(*asked, observation.unit);
    proposal.entry =
        &from == wanted ? shortest_round_trip(observation.value)
                        : format_number(observation.value * from.in_first_unit /
                                        wanted->in_first_unit);
    proposal.source = observation.reference + ", " + proposal.date + ", " +
                      shortest_round_trip(observation.value) + " " +
                      observation.unit;
    return proposal;
  }
  return std::nullopt;
}

std::vector<std::string> patient_data_summary(const PATIENT_DATA& data) {
  std::string patient = data.patient.empty() ? "No Patient" : data.patient;
  if (!data.birth_date.empty()) patient += ", born " + data.birth_date;
  if (data.sex) patient += *data.sex == SEX::female ? ", female" : ", male";
  std::size_t refused = 0;
  for (const RECORD_OBSERVATION& observation : data.observations) {
    if (!observation.refusal.empty()) ++refused;
  }
  std::vector<std::string> lines = {patient + "; " +
                                    std::to_string(data.observations.size()) +
                                    " results the calculations ask, " +
                                    std::to_string(refused) + " not usable"};
  for (const RECORD_OBSERVATION& observation : data.observations) {
    if (observation.refusal.empty()) continue;
    lines.push_back("Not usable: " + observation.reference + " (LOINC " +
                    observation.code + "): " + observation.refusal);
  }
  return lines;
}

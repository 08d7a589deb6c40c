// SPDX-License-Identifier: GPL-3.0-or-later
// The Observation is written member by member in the order FHIR's
// published examples use, by the calculator's JSON writer, which escapes
// every text (an id from a file included).
#include "record/observation_writer.h"

#include <algorithm>
#include <cmath>

#include "model/json_writer.h"
#include "model/number_format.h"
#include "record/record_codes.h"

namespace {

const RESULT_CODE* result_code_of(std::string_view slug) {
  for (const RESULT_CODE& code : all_result_codes) {
    if (std::find(code.slugs.begin(), code.slugs.end(), slug) !=
        code.slugs.end()) {
      return &code;
    }
  }
  return nullptr;
}

// {"reference": "Observation/cr-2"}
void write_reference(JSON_WRITER& json, std::string_view reference) {
  json.begin_object().key("reference").string(reference).end_object();
}

}  // namespace

std::string observation_json(const RESULT_OBSERVATION& result) {
  const std::optional<double> value = whole_number_value(result.result_text);
  if (!value || !std::isfinite(*value)) return {};
  const RESULT_CODE* code = result_code_of(result.slug);
  JSON_WRITER json;
  json.begin_object();
  json.key("resourceType").string("Observation");
  json.key("status").string("final");
  json.key("code").begin_object().key("coding").begin_array().begin_object();
  if (code != nullptr && !code->loinc.empty()) {
    json.key("system").string(loinc_system);
    json.key("code").string(code->loinc);
    json.key("display").string(code->display);
  } else {
    json.key("system").string(calculation_code_system);
    json.key("code").string(result.slug);
  }
  json.end_object().end_array();
  json.key("text").string(result.title).end_object();
  if (!result.subject.empty()) {
    json.key("subject");
    write_reference(json, result.subject);
  }
  json.key("effectiveDateTime").string(result.effective);
  json.key("valueQuantity").begin_object().key("value").number(*value);
  if (code != nullptr && !code->ucum.empty()) {
    json.key("unit").string(code->ucum);
    json.key("system").string(ucum_system);
    json.key("code").string(code->ucum);
  }
  json.end_object();
  if (!result.notes.empty()) {
    json.key("note").begin_array();
    for (const std::string& note : result.notes) {
      json.begin_object().key("text").string(note).end_object();
    }
    json.end_array();
  }
  if (!result.method.empty()) {
    json.key("method").begin_object().key("text").string(result.method);
    json.end_object();
  }
  json.key("device").begin_object().key("display").string(result.device);
  json.end_object();
  if (!result.derived_from.empty()) {
    json.key("derivedFrom").begin_array();
    for (const std::string& reference : result.derived_from) {
      write_reference(json, reference);
    }
    json.end_array();
  }
  json.end_object();
  return json.text();
}

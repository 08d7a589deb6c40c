// SPDX-License-Identifier: GPL-3.0-or-later
// The Observation is built as an ordered JSON document, so that its members
// stand in the order of the FHIR specification's own examples, and written
// by the JSON library, which escapes every text.
#include "record/observation_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "model/number_format.h"
#include "record/record_codes.h"

namespace {

using nlohmann::ordered_json;

const RESULT_CODE* result_code_of(std::string_view slug) {
  for (const RESULT_CODE& code : all_result_codes) {
    if (std::find(code.slugs.begin(), code.slugs.end(), slug) !=
        code.slugs.end()) {
      return &code;
    }
  }
  return nullptr;
}

}  // namespace

std::string observation_json(const RESULT_OBSERVATION& result) {
  const std::optional<double> value = whole_number_value(result.result_text);
  if (!value || !std::isfinite(*value)) return {};
  const RESULT_CODE* code = result_code_of(result.slug);
  ordered_json observation;
  observation["resourceType"] = "Observation";
  observation["status"] = "final";
  ordered_json coding = ordered_json::array();
  if (code != nullptr && !code->loinc.empty()) {
    coding.push_back({{"system", loinc_system},
                      {"code", code->loinc},
                      {"display", code->display}});
  } else {
    coding.push_back(
        {{"system", calculation_code_system}, {"code", result.slug}});
  }
  observation["code"] = {{"coding", coding}, {"text", result.title}};
  if (!result.subject.empty()) {
    observation["subject"] = {{"reference", result.subject}};
  }
  observation["effectiveDateTime"] = result.effective;
  ordered_json quantity = {{"value", *value}};
  if (code != nullptr && !code->ucum.empty()) {
    quantity["unit"] = code->ucum;
    quantity["system"] = ucum_system;
    quantity["code"] = code->ucum;
  }
  observation["valueQuantity"] = quantity;
  if (!result.notes.empty()) {
    ordered_json notes = ordered_json::array();
    for (const std::string& note : result.notes) {
      notes.push_back({{"text", note}});
    }
    observation["note"] = notes;
  }
  if (!result.method.empty()) {
    observation["method"] = {{"text", result.method}};
  }
  observation["device"] = {{"display", result.device}};
  if (!result.derived_from.empty()) {
    ordered_json references = ordered_json::array();
    for (const std::string& reference : result.derived_from) {
      references.push_back({{"reference", reference}});
    }
    observation["derivedFrom"] = references;
  }
  return observation.dump(2, ' ', false,
                          ordered_json::error_handler_t::replace) +
         "\n";
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for a patient's FHIR file, which comes from elsewhere. The
// bytes are read as the file: it is either read or refused with a reason,
// never both; every proposal for every quantity the record fills is either a
// finite number with its source or a reason, never both; and a window with
// the file open runs a calculation with the proposed values to its end with
// every invariant holding, and hands back an Observation that is JSON.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "guided/mode_table.h"
#include "harness/headless_calculator.h"
#include "input/action_table.h"
#include "model/number_format.h"
#include "record/patient_data.h"
#include "record/record_codes.h"

namespace {

void require(bool holds, const char* rule, std::string_view detail) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s (%.*s)\n", rule,
               static_cast<int>(detail.size()), detail.data());
  __builtin_trap();
}

void check_proposal(const PATIENT_DATA& data, std::string_view quantity,
                    std::string_view unit) {
  const auto proposal = record_proposal(data, quantity, unit, "2026-12-01");
  if (!proposal) return;
  if (proposal->refusal.empty()) {
    const auto value = whole_number_value(proposal->entry);
    require(value && std::isfinite(*value), "a proposal is a finite number",
            proposal->entry);
    require(!proposal->source.empty(), "a proposal names its source",
            proposal->entry);
  } else {
    require(proposal->entry.empty(), "a refused proposal proposes nothing",
            proposal->refusal);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RECORD_READ read = read_patient_data(text, "2026-12-18");
  require(read.data.has_value() == read.refusal.empty(),
          "a file is read or refused, never both", read.refusal);
  if (!read.data) return 0;
  for (const RECORD_QUANTITY& quantity : all_record_quantities) {
    for (const RECORD_UNIT& unit : quantity.units) {
      check_proposal(*read.data, quantity.quantity, unit.ucum);
    }
  }
  check_proposal(*read.data, "Age", "years");
  check_proposal(*read.data, "Age", "months");
  check_proposal(*read.data, "Sex", "");

  // A calculation of every kind of input: each proposal taken with ENTER,
  // until the calculation ends or waits for a value the file cannot give.
  HEADLESS_CALCULATOR calculator("https://pages.test/");
  calculator.services.fixed_now = "2026-12-18T10:00:00Z";
  calculator.window.open_patient_data(text);
  for (const char* slug :
       {"egfr-workbench-cm-kg-umol", "aki-kdigo-cr-mgdl",
        "egfr-change-acr-mgmmol", "fena-si", "calcium-corrected-mmol"}) {
    calculator.window.on_command(required_mode(slug).menu_130_command);
    for (int step = 0; step < 12 && calculator.window.step() != 1; ++step) {
      if (calculator.window.input_line().empty()) break;
      calculator.window.on_command(control_id::enter);
      require(calculator.window.broken_invariant().empty(),
              "the window's invariants hold", calculator.window.input_line());
    }
    const std::string observation = calculator.window.result_as_fhir();
    if (!observation.empty()) {
      require(nlohmann::json::accept(observation),
              "an Observation handed back is JSON", observation);
    }
  }
  return 0;
}

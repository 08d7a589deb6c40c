// SPDX-License-Identifier: GPL-3.0-or-later
// A patient's file in the window: each prompt proposes the file's value and
// says where it came from, ENTER takes it, typing replaces it, the report
// lists what came from the file, closing forgets it, and the result goes
// back as a FHIR Observation.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/calculator.h"

namespace {

std::string bundle() {
  std::ifstream file(std::string(QUELM_RECORD_FIXTURES) +
                     "/patient_bundle.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool log_has(const CALCULATOR& c, std::string_view text) {
  for (const LOG_LINE& line : c.window.log_control().lines()) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// A calculator with the fixture patient's file open.
struct WITH_RECORD : CALCULATOR {
  WITH_RECORD() {
    services.fixed_now = "2026-12-18T10:00:00Z";
    window.open_patient_data(bundle());
    services.messages.clear();
  }
};

}  // namespace

TEST(patient_data, opening_says_what_the_file_holds_and_that_nothing_is_kept) {
  CALCULATOR c;
  c.window.open_patient_data(bundle());
  ASSERT_EQ(c.services.messages.size(), 1u);
  EXPECT_NE(c.services.messages[0].find("Nothing is stored"),
            std::string::npos);
  EXPECT_NE(c.services.messages[0].find(
                "Patient/p1, born 1960-03-15, male; 6 results"),
            std::string::npos);
}

TEST(patient_data, a_refused_file_opens_nothing) {
  CALCULATOR c;
  c.window.open_patient_data("{\"resourceType\": \"Encounter\"}");
  EXPECT_FALSE(c.window.patient_data());
  ASSERT_EQ(c.services.messages.size(), 1u);
  EXPECT_EQ(c.services.messages[0],
            "The patient data was not opened: the file is a FHIR Encounter, "
            "not a Bundle, a Patient or an Observation.");
  c.press("egfr-ckd-epi-2021-mgdl");
  EXPECT_EQ(c.input(), "");
}

TEST(patient_data, enter_alone_completes_a_calculation_from_the_file) {
  WITH_RECORD c;
  c.press("egfr-ckd-epi-2021-mgdl");
  // The prompt says where its value came from, the input line holds it,
  // and a screen reader hears both.
  EXPECT_EQ(c.input(), "66");
  EXPECT_TRUE(log_has(c,
                      "1.Age (Years) - from the record: Patient/p1, born "
                      "1960-03-15, age on 2026-12-01: 66 years"));
  EXPECT_NE(c.window.announcement().find("from the record"), std::string::npos);
  c.press("enter");
  EXPECT_EQ(c.input(), "1");
  c.press("enter");
  EXPECT_EQ(c.input(), "1.2");
  EXPECT_TRUE(log_has(c,
                      "3.Serum Creatinine (mg/dL) - from the record: "
                      "Observation/cr-new, 2026-12-01, 1.2 mg/dL"));
  c.press("enter");
  // CKD-EPI 2021, a man of 66 with a creatinine of 1.2 mg/dL.
  EXPECT_EQ(c.input(), "66.6953");
  EXPECT_TRUE(log_has(c,
                      "From the record : Serum creatinine = "
                      "Observation/cr-new, 2026-12-01, 1.2 mg/dL (LOINC "
                      "2160-0)"));
  EXPECT_TRUE(c.services.messages.empty());
}

TEST(patient_data, typing_replaces_the_proposed_value_and_back_works_as_ever) {
  WITH_RECORD c;
  c.press("egfr-ckd-epi-2021-mgdl 7 0");
  EXPECT_EQ(c.input(), "70");  // The first digit replaced 66.
  c.press("enter enter back");
  // A proposed value loses its last digit to BACK, as any entry does; on
  // an empty line BACK goes back to the sex, its entry back in the line.
  EXPECT_EQ(c.input(), "1.");
  c.press("back back back");
  EXPECT_EQ(c.input(), "1");
  c.press("enter");
  EXPECT_EQ(c.input(), "1.2");  // Proposed again.
  c.press("1 . 1 enter");
  EXPECT_TRUE(log_has(c, "From the record : Sex = Patient/p1"));
  EXPECT_FALSE(log_has(c, "From the record : Age"));
  EXPECT_FALSE(log_has(c, "From the record : Serum creatinine"));
}

TEST(patient_data, closing_forgets_the_file_and_the_value_it_proposed) {
  WITH_RECORD c;
  c.press("egfr-ckd-epi-2021-mgdl close-record");
  EXPECT_FALSE(c.window.patient_data());
  EXPECT_EQ(c.input(), "");
  EXPECT_TRUE(log_has(c, "1.Age (Years)"));
  EXPECT_FALSE(log_has(c, "from the record"));
  EXPECT_EQ(c.services.messages.back(),
            "The patient data was closed: nothing of it is kept.");
  c.press("6 0 enter");
  EXPECT_EQ(c.input(), "");  // No proposal for the sex.
}

TEST(patient_data, opening_while_a_calculation_waits_proposes_at_once) {
  CALCULATOR c;
  c.press("egfr-ckd-epi-2021-mgdl 6 0 enter");
  c.window.open_patient_data(bundle());
  EXPECT_EQ(c.input(), "1");
  EXPECT_TRUE(log_has(c, "2.Select Sex (1:Male 2:Female) - from the record"));
}

TEST(patient_data, a_value_the_file_cannot_give_says_why_at_its_prompt) {
  WITH_RECORD c;
  c.window.open_patient_data(
      R"({"resourceType": "Observation", "id": "cr", "status": "final",
          "code": {"coding": [{"system": "http://loinc.org",
                               "code": "2160-0"}]},
          "effectiveDateTime": "2026-12-01",
          "valueQuantity": {"value": 0.2, "comparator": "<", "unit": "mg/dL",
                            "system": "http://unitsofmeasure.org",
                            "code": "mg/dL"}})");
  c.press("egfr-ckd-epi-2021-mgdl 6 0 enter 1 enter");
  EXPECT_EQ(c.input(), "");
  EXPECT_TRUE(log_has(c,
                      "3.Serum Creatinine (mg/dL) - not from the record: "
                      "Observation/cr (LOINC 2160-0): the value has the "
                      "comparator <: it is a limit, not a measurement"));
}

TEST(patient_data, the_result_goes_back_as_an_observation) {
  WITH_RECORD c;
  c.press("copy-fhir");
  EXPECT_EQ(c.services.messages.back(),
            "There is no result to copy as FHIR: finish a calculation with a "
            "result first.");
  c.press("egfr-ckd-epi-2021-mgdl enter enter enter copy-fhir");
  ASSERT_TRUE(c.services.clipboard);
  const auto json = nlohmann::json::parse(c.services.clipboard->text);
  EXPECT_EQ(json["code"]["coding"][0]["code"], "98979-8");
  EXPECT_EQ(json["valueQuantity"]["value"], 66.6953);
  EXPECT_EQ(json["derivedFrom"][0]["reference"], "Observation/cr-new");
  EXPECT_EQ(json["subject"]["reference"], "Patient/p1");
  EXPECT_EQ(json["effectiveDateTime"], "2026-12-18T10:00:00Z");
  // A calculation that starts leaves no earlier result to hand back.
  c.press("bmi-cm-kg copy-fhir");
  EXPECT_EQ(c.services.messages.back().substr(0, 30),
            "There is no result to copy as ");
}

TEST(patient_data, the_open_command_asks_the_platform_for_a_file) {
  CALCULATOR c;
  c.press("open-record");
  EXPECT_EQ(c.services.patient_file_choices, 1);
}

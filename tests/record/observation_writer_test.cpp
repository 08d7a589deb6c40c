// SPDX-License-Identifier: GPL-3.0-or-later
// A result handed back as a FHIR Observation: one code for each
// calculation, the members a record reads, and no Observation without a
// result.
#include "record/observation_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "display/window_services.h"
#include "guided/mode_table.h"
#include "record/record_codes.h"

TEST(observation_writer, every_calculation_has_one_result_code) {
  for (const MODE_ROW& row : mode_table()) {
    const auto count =
        std::count_if(all_result_codes.begin(), all_result_codes.end(),
                      [&row](const RESULT_CODE& c) {
                        return std::find(c.slugs.begin(), c.slugs.end(),
                                         row.slug) != c.slugs.end();
                      });
    EXPECT_EQ(count, 1) << row.slug;
  }
  // And no code names a calculation that does not exist.
  for (const RESULT_CODE& code : all_result_codes) {
    for (std::string_view slug : code.slugs) {
      EXPECT_NE(find_mode_by_slug(slug), nullptr) << slug;
    }
  }
}

TEST(observation_writer, a_coded_result_carries_its_loinc_code_and_sources) {
  RESULT_OBSERVATION result;
  result.slug = "egfr-ckd-epi-2021-mgdl";
  result.title = "CKD-EPI 2021 Creatinine (mg/dL)";
  result.result_text = "66.6953";
  result.method = "CKD-EPI 2021 creatinine equation (Inker, N Engl J Med 2021)";
  result.notes = {"Serum creatinine 1.2 mg/dL \"checked\""};
  result.derived_from = {"Observation/cr-new"};
  result.subject = "Patient/p1";
  result.effective = "2026-12-18T10:00:00Z";
  result.device = "QUELM MEDICAL CALCULATOR 1.0.0";
  const auto json = nlohmann::json::parse(observation_json(result));
  EXPECT_EQ(json["resourceType"], "Observation");
  EXPECT_EQ(json["status"], "final");
  EXPECT_EQ(json["code"]["coding"][0]["system"], "http://loinc.org");
  EXPECT_EQ(json["code"]["coding"][0]["code"], "98979-8");
  EXPECT_EQ(json["valueQuantity"]["value"], 66.6953);
  EXPECT_EQ(json["valueQuantity"]["system"], "http://unitsofmeasure.org");
  EXPECT_EQ(json["valueQuantity"]["code"], "mL/min/{1.73_m2}");
  EXPECT_EQ(json["method"]["text"], result.method);
  EXPECT_EQ(json["note"][0]["text"], result.notes[0]);
  EXPECT_EQ(json["derivedFrom"][0]["reference"], "Observation/cr-new");
  EXPECT_EQ(json["subject"]["reference"], "Patient/p1");
  EXPECT_EQ(json["effectiveDateTime"], "2026-12-18T10:00:00Z");
  EXPECT_EQ(json["device"]["display"], "QUELM MEDICAL CALCULATOR 1.0.0");
}

TEST(observation_writer,
     a_result_without_loinc_code_is_named_by_the_calculator) {
  RESULT_OBSERVATION result;
  result.slug = "aki-kdigo-cr-mgdl";
  result.title = "KDIGO AKI Stage by Serum Creatinine (mg/dL)";
  result.result_text = "2";
  result.effective = "2026-12-18T10:00:00Z";
  const auto json = nlohmann::json::parse(observation_json(result));
  EXPECT_EQ(json["code"]["coding"][0]["system"],
            "urn:quelm-medical-calculator:calculation");
  EXPECT_EQ(json["code"]["coding"][0]["code"], "aki-kdigo-cr-mgdl");
  EXPECT_EQ(json["code"]["text"], result.title);
  // A stage has no unit; nothing was taken from a record.
  EXPECT_FALSE(json["valueQuantity"].contains("code"));
  EXPECT_FALSE(json.contains("derivedFrom"));
  EXPECT_FALSE(json.contains("subject"));
}

TEST(observation_writer, no_result_gives_no_observation) {
  for (const char* text : {"", "inf", "nan", "not a number"}) {
    RESULT_OBSERVATION result;
    result.slug = "bmi-cm-kg";
    result.result_text = text;
    EXPECT_EQ(observation_json(result), "") << text;
  }
}

TEST(observation_writer, the_time_of_a_result_is_written_in_utc) {
  struct CASE {
    long long seconds;
    const char* text;
  };
  // Worked with the C library's gmtime.
  const CASE cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {951782400, "2000-02-29T00:00:00Z"},  // A leap day of a century.
      {951868799, "2000-02-29T23:59:59Z"},
      {4102444800, "2100-01-01T00:00:00Z"},
      {1797638399, "2026-12-18T23:59:59Z"},
      {-1, "1969-12-31T23:59:59Z"},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(utc_date_time(c.seconds), c.text) << c.seconds;
  }
}

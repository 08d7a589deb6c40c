// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a FHIR file and proposing its values: what is taken, converted to
// the prompt's unit, and every reason a file or a result is refused.
#include "record/patient_data.h"

#include "record/record_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string fixture(const std::string& name) {
  std::ifstream file(std::string(QUELM_RECORD_FIXTURES) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The fixture with one piece of its text replaced.
std::string changed(const std::string& name, const std::string& from,
                    const std::string& to) {
  std::string text = fixture(name);
  const std::size_t at = text.find(from);
  if (at == std::string::npos)
    throw std::logic_error("not in fixture: " + from);
  return text.replace(at, from.size(), to);
}

PATIENT_DATA read(const std::string& text) {
  RECORD_READ read = read_patient_data(text, "2026-12-18");
  if (!read.data) throw std::logic_error("refused: " + read.refusal);
  return *read.data;
}

}  // namespace

TEST(patient_data, a_bundle_keeps_the_patient_and_the_finished_results) {
  const PATIENT_DATA data = read(fixture("patient_bundle.json"));
  EXPECT_EQ(data.patient, "Patient/p1");
  EXPECT_EQ(data.birth_date, "1960-03-15");
  ASSERT_TRUE(data.sex);
  EXPECT_EQ(*data.sex, SEX::male);
  // The preliminary creatinine is not kept; the others stand newest first.
  ASSERT_EQ(data.observations.size(), 6u);
  for (const RECORD_OBSERVATION& observation : data.observations) {
    EXPECT_NE(observation.reference, "Observation/cr-draft");
    EXPECT_EQ(observation.refusal, "") << observation.reference;
  }
}

TEST(patient_data, each_prompt_gets_the_value_in_its_own_unit) {
  const PATIENT_DATA data = read(fixture("patient_bundle.json"));
  struct CASE {
    const char* quantity;
    const char* unit;
    const char* entry;
    const char* source;
  };
  // Worked by hand: 1.2 mg/dL × 88.4 = 106.08 µmol/L; 1.75 m = 175 cm =
  // 68.8976 in; 72 kg ÷ 0.453592 = 158.733 lb; 45 mg/g × 0.113118 =
  // 5.0903 mg/mmol.
  const CASE cases[] = {
      {"Serum creatinine", "mg/dL", "1.2",
       "Observation/cr-new, 2026-12-01, 1.2 mg/dL"},
      {"Serum creatinine", "µmol/L", "106.08",
       "Observation/cr-new, 2026-12-01, 1.2 mg/dL"},
      {"Current serum creatinine", "mg/dL", "1.2", "Observation/cr-new"},
      {"Baseline serum creatinine", "mg/dL", "1.1",
       "Observation/cr-old, 2026-06-01, 1.1 mg/dL"},
      {"Height", "cm", "175", "Observation/height, 2026-12-01, 1.75 m"},
      {"Height", "inches", "68.8976", "Observation/height"},
      {"Weight", "kg", "72", "Observation/weight, 2026-12-01, 72 kg"},
      {"Weight", "pounds", "158.733", "Observation/weight"},
      {"Serum cystatin C", "mg/L", "1.3", "Observation/cystatin-c"},
      {"Urine albumin-to-creatinine ratio", "mg/g", "45", "Observation/acr"},
      {"Urine albumin-to-creatinine ratio", "mg/mmol", "5.0903",
       "Observation/acr"},
      {"Sex", "", "1", "Patient/p1, gender male"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.quantity) + " in " + c.unit);
    const auto proposal = record_proposal(data, c.quantity, c.unit, {});
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->refusal, "");
    EXPECT_EQ(proposal->entry, c.entry);
    EXPECT_EQ(proposal->source.substr(0, std::string(c.source).size()),
              c.source);
  }
}

TEST(patient_data, nothing_is_proposed_for_what_the_file_does_not_hold) {
  const PATIENT_DATA data = read(fixture("patient_bundle.json"));
  for (const char* quantity :
       {"Urine creatinine", "Previous eGFR", "eGFR", "Serum sodium",
        "Normal dose", "Molecular weight"}) {
    EXPECT_FALSE(record_proposal(data, quantity, "mg/dL", {})) << quantity;
  }
  // A prompt unit that no result converts to: feet.
  EXPECT_FALSE(record_proposal(data, "Height", "feet", {}));
}

TEST(patient_data, the_age_is_whole_years_or_months_to_the_date_of_the_values) {
  const PATIENT_DATA data = read(fixture("patient_bundle.json"));
  struct CASE {
    const char* unit;
    const char* on;
    const char* entry;
  };
  // Born 1960-03-15.
  const CASE cases[] = {
      {"years", "2026-12-01", "66"},
      {"years", "2026-03-14", "65"},  // The day before the birthday.
      {"years", "2026-03-15", "66"},
      {"months", "2026-12-01", "800"},  // 66 years and 8 whole months.
      {"years", "", "66"},              // Reckoned to the day of reading.
      {"years", "2026-12-01T09:00:00Z", "66"},  // A date and time.
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " on " + c.on);
    const auto proposal = record_proposal(data, "Age", c.unit, c.on);
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->entry, c.entry);
  }
  const PATIENT_DATA partial =
      read(changed("patient_bundle.json", "1960-03-15", "1960"));
  const auto refused = record_proposal(partial, "Age", "years", "2026-12-01");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->refusal,
            "Patient/p1 gives the birth date 1960, not a whole date "
            "(YYYY-MM-DD)");
}

TEST(patient_data, a_gender_other_than_male_or_female_is_asked) {
  const PATIENT_DATA data =
      read(changed("patient_bundle.json", "\"male\"", "\"unknown\""));
  EXPECT_FALSE(data.sex);
  const auto proposal = record_proposal(data, "Sex", "", {});
  ASSERT_TRUE(proposal);
  EXPECT_EQ(proposal->entry, "");
  EXPECT_EQ(proposal->refusal,
            "Patient/p1 gives no gender male or female: it is asked");
}

// Every result refused is refused with its resource and code, and never
// replaced by an older one.
TEST(patient_data, a_result_that_cannot_be_taken_says_why) {
  struct CASE {
    const char* from;
    const char* to;
    const char* reason;
  };
  const std::string quantity =
      R"("valueQuantity": {
    "value": 1.8,
    "unit": "mg/dL",
    "system": "http://unitsofmeasure.org",
    "code": "mg/dL"
  })";
  const CASE cases[] = {
      {"\"unit\": \"mg/dL\",\n    \"system\": \"http://unitsofmeasure.org\",\n"
       "    \"code\": \"mg/dL\"",
       "\"system\": \"http://unitsofmeasure.org\"", "the value has no unit"},
      {"\"unit\": \"mg/dL\",\n    \"system\": \"http://unitsofmeasure.org\",\n"
       "    \"code\": \"mg/dL\"",
       "\"unit\": \"mg/ml/1, 73m2\"",
       "the unit \"mg/ml/1, 73m2\" has no UCUM code"},
      {"\"system\": \"http://unitsofmeasure.org\",\n    \"code\": \"mg/dL\"",
       "\"system\": \"http://example.org/units\",\n    \"code\": \"mg/dL\"",
       "the unit \"mg/dL\" is not coded in UCUM (system "
       "http://unitsofmeasure.org)"},
      {"\"code\": \"mg/dL\"\n  }", "\"code\": \"mg/ml/1, 73m2\"\n  }",
       "the UCUM unit \"mg/ml/1, 73m2\" is not one the calculator knows"},
      {"\"code\": \"mg/dL\"\n  }", "\"code\": \"kg\"\n  }",
       "the unit kg is a mass, not a unit of Serum creatinine (mg/dL, "
       "umol/L, mg/L)"},
      {"\"value\": 1.8,", "\"value\": \"1.8\",",
       "the value is not a finite number"},
      {"\"value\": 1.8,", "\"value\": 1.8, \"comparator\": \"<\",",
       "the value has the comparator <: it is a limit, not a measurement"},
      {"\"effectiveDateTime\": \"2026-11-20T10:30:10+01:00\",", "",
       "it has no effective date"},
      {"\"effectiveDateTime\": \"2026-11-20T10:30:10+01:00\",",
       "\"effectiveDateTime\": \"2026-11\",",
       "its effective date 2026-11 has no day"},
      {"\"system\": \"http://loinc.org\",\n        \"code\": \"2160-0\"",
       "\"code\": \"2160-0\"",
       "the code 2160-0 is not coded in LOINC (system http://loinc.org)"},
      {quantity.c_str(), "\"valueString\": \"1.8 mg/dL\"",
       "it has no valueQuantity"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.reason);
    const PATIENT_DATA data =
        read(changed("us_core_serum_creatinine.json", c.from, c.to));
    const auto proposal =
        record_proposal(data, "Serum creatinine", "mg/dL", {});
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->entry, "");
    EXPECT_EQ(proposal->refusal,
              std::string("Observation/serum-creatinine (LOINC 2160-0): ") +
                  c.reason);
  }
}

TEST(patient_data, a_code_of_one_measure_with_a_unit_of_another_is_refused) {
  struct CASE {
    const char* code;
    const char* unit;
    const char* quantity;
    const char* reason;
  };
  const CASE cases[] = {
      {"14682-9", "mg/dL", "Serum creatinine",
       "the code 14682-9 is a substance concentration, the unit mg/dL a mass "
       "concentration: the code and the unit disagree"},
      // Creatinine [Moles/volume] in Serum, Plasma or Blood.
      {"77140-2", "mg/dL", "Serum creatinine",
       "the code 77140-2 is a substance concentration, the unit mg/dL a mass "
       "concentration: the code and the unit disagree"},
      {"9318-7", "mg/mmol", "Urine albumin-to-creatinine ratio",
       "the code 9318-7 is a mass ratio, the unit mg/mmol a ratio of mass to "
       "substance: the code and the unit disagree"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string text =
        std::string(R"({"resourceType": "Observation", "id": "x",
          "status": "final", "effectiveDateTime": "2026-12-01",
          "code": {"coding": [{"system": "http://loinc.org", "code": ")") +
        c.code + R"("}]}, "valueQuantity": {"value": 1.2, "system":
          "http://unitsofmeasure.org", "code": ")" +
        c.unit + "\"}}";
    const auto proposal = record_proposal(
        read(text), c.quantity,
        std::string(c.quantity).starts_with("Urine") ? "mg/g" : "mg/dL", {});
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->refusal,
              std::string("Observation/x (LOINC ") + c.code + "): " + c.reason);
  }
  // The other way round is taken: 14682-9 in µmol/L, 77140-2 in µmol/L.
  // And every unit a quantity takes is one the calculator knows the measure
  // of.
  for (const RECORD_QUANTITY& quantity : all_record_quantities) {
    for (const RECORD_UNIT& unit : quantity.units) {
      EXPECT_TRUE(std::any_of(
          known_units.begin(), known_units.end(),
          [&unit](const KNOWN_UNIT& known) { return known.ucum == unit.ucum; }))
          << unit.ucum;
    }
  }
}

TEST(patient_data, an_egfr_per_body_surface_in_ml_per_minute_is_refused) {
  // As published examples have it: a CKD-EPI 2021 eGFR, a per-1.73 m²
  // code, with the unit of a clearance not indexed.
  const std::string text = R"({
    "resourceType": "Observation", "id": "egfr", "status": "final",
    "code": {"coding": [{"system": "http://loinc.org", "code": "98979-8"}]},
    "effectiveDateTime": "2026-12-01",
    "valueQuantity": {"value": 55, "unit": "mL/min",
                      "system": "http://unitsofmeasure.org", "code": "mL/min"}
  })";
  const auto proposal =
      record_proposal(read(text), "eGFR", "mL/min/1.73m²", {});
  ASSERT_TRUE(proposal);
  EXPECT_EQ(proposal->refusal,
            "Observation/egfr (LOINC 98979-8): an eGFR per 1.73 m² is given "
            "in mL/min: the code and the unit disagree");
}

TEST(patient_data, a_file_that_is_not_one_patients_fhir_is_refused_whole) {
  struct CASE {
    std::string text;
    const char* refusal;
  };
  const std::string bundle = fixture("patient_bundle.json");
  const std::string second_patient = changed(
      "patient_bundle.json", "\"entry\": [",
      R"("entry": [{"resource": {"resourceType": "Patient", "id": "p2"}},)");
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  std::string large = bundle;
  large.append(largest_record_file, ' ');
  const CASE cases[] = {
      {"not json", "the file is not JSON"},
      // Found by the page's tests: the JSON library stops at a NUL byte.
      {std::string("{\"resourceType\": \"Patient\"}\0junk", 33),
       "the file is not JSON: it holds a NUL byte"},
      {"", "the file is not JSON"},
      {"[1, 2]", "the file is not a FHIR R4 resource in JSON"},
      // A number beyond the range of numbers is not read as infinity.
      {R"({"resourceType": "Observation", "valueQuantity": {"value": 1e999}})",
       "the file is not JSON"},
      {R"({"id": "x"})",
       "the file is not a FHIR R4 resource: it has no resourceType"},
      {R"({"resourceType": "Encounter", "id": "e1"})",
       "the file is a FHIR Encounter, not a Bundle, a Patient or an "
       "Observation"},
      {deep,
       "the file nests deeper than 64 levels, more than a FHIR "
       "resource does"},
      {large, "the file is larger than the 8 MiB the calculator reads"},
      {second_patient,
       "the file holds two patients: Patient/p1 and Patient/p2"},
      {changed("patient_bundle.json",
               "\"subject\": {\"reference\": \"Patient/p1\"},\n        "
               "\"effectiveDateTime\": \"2026-12-01T09:00:00Z\",\n        "
               "\"valueQuantity\": {\"value\": 1.2",
               "\"subject\": {\"reference\": \"Patient/p9\"},\n        "
               "\"effectiveDateTime\": \"2026-12-01T09:00:00Z\",\n        "
               "\"valueQuantity\": {\"value\": 1.2"),
       "the file holds results of another patient than Patient/p1: "
       "Patient/p9"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.refusal);
    const RECORD_READ read = read_patient_data(c.text, "2026-12-18");
    EXPECT_FALSE(read.data);
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

TEST(patient_data, the_published_shapes_are_read) {
  // A US Core laboratory result alone: no Patient, so no age or sex.
  const PATIENT_DATA us_core = read(fixture("us_core_serum_creatinine.json"));
  EXPECT_EQ(us_core.patient, "");
  EXPECT_FALSE(record_proposal(us_core, "Age", "years", {}));
  EXPECT_EQ(record_proposal(us_core, "Serum creatinine", "mg/dL", {})->entry,
            "1.8");
  // A patient summary document: its Patient and result by urn:uuid.
  const PATIENT_DATA summary = read(fixture("ips_lab_result.json"));
  EXPECT_EQ(summary.patient, "Patient/7685713c-e29e-4a75-8a90-45be7ba3be94");
  EXPECT_EQ(*summary.sex, SEX::female);
  // 88 µmol/L ÷ 88.4 = 0.995475 mg/dL.
  EXPECT_EQ(record_proposal(summary, "Serum creatinine", "mg/dL", {})->entry,
            "0.995475");
  EXPECT_EQ(record_proposal(summary, "Serum creatinine", "µmol/L", {})->entry,
            "88");
}

TEST(patient_data, the_summary_names_the_results_that_cannot_be_used) {
  const PATIENT_DATA data =
      read(changed("us_core_serum_creatinine.json", "\"value\": 1.8,",
                   "\"value\": 1.8, \"comparator\": \">\","));
  const std::vector<std::string> lines = patient_data_summary(data);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "No Patient; 1 results the calculations ask, 1 not usable");
  EXPECT_EQ(lines[1],
            "Not usable: Observation/serum-creatinine (LOINC 2160-0): the "
            "value has the comparator >: it is a limit, not a measurement");
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The patient's data from a FHIR file and the result handed back as a FHIR
// Observation: FILE > Open Patient Data (FHIR)..., Close Patient Data and
// EDIT > Copy Result as FHIR. The window keeps what it read only while the
// data is open; nothing is written anywhere.
#include "app/main_window.h"
#include "guided/mode_table.h"
#include "model/report_lines.h"
#include "model/text_routines.h"
#include "record/observation_writer.h"

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::open_patient_data(
    std::string_view text) {
  RECORD_READ read = read_patient_data(text, services_.now_utc().substr(0, 10));
  if (!read.data) {
    services_.show_message("The patient data was not opened: " + read.refusal +
                           ".");
    return;
  }
  std::string message =
      "Patient data opened. Each prompt whose value it holds proposes it: "
      "ENTER takes it, typing replaces it. Nothing is stored; FILE > Close "
      "Patient Data forgets it.";
  for (const std::string& line : patient_data_summary(*read.data)) {
    message += std::string(report_line_break) + line;
  }
  session_.open_patient_data(std::move(*read.data));
  services_.show_message(message);
  // A calculation that waits on an empty line proposes at once.
  if (session_.waiting() && entry_.text().empty()) {
    show(session_.prompt_again(guided_view()));
  }
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::close_patient_data() {
  if (!session_.patient_data()) return;
  session_.close_patient_data();
  if (session_.waiting()) {
    // A value still proposed (not typed over) leaves the line with the
    // data; anything typed stays.
    const bool proposed = entry_.clear_on_digit() != 0;
    GUIDED_OUTCOME outcome = session_.prompt_again(guided_view());
    if (!proposed) outcome.line = LINE_AFTER::keep;
    show(std::move(outcome));
  }
  services_.show_message("The patient data was closed: nothing of it is kept.");
}

std::string QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::result_as_fhir() const {
  const FINISHED_CALCULATION& finished = session_.finished();
  if (finished.row == nullptr) return {};
  RESULT_OBSERVATION result;
  result.slug = finished.row->slug;
  result.title = std::string(trimmed(title_of(*finished.row)));
  result.result_text = finished.result_text;
  result.method = finished.method;
  result.notes = finished.cautions;
  result.derived_from = finished.derived_from;
  result.subject = finished.subject;
  result.effective = services_.now_utc();
  result.device = program_name_;
  return observation_json(result);
}

void QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW::copy_result_as_fhir() {
  const std::string json = result_as_fhir();
  if (json.empty()) {
    services_.show_message(
        "There is no result to copy as FHIR: finish a calculation with a "
        "result first.");
    return;
  }
  std::vector<LOG_LINE> lines;
  std::size_t start = 0;
  while (start < json.size()) {
    const std::size_t end = json.find('\n', start);
    lines.push_back({json.substr(start, end - start), {}});
    start = end == std::string::npos ? json.size() : end + 1;
  }
  services_.set_clipboard({json, lines});
}

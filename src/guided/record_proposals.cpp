// SPDX-License-Identifier: GPL-3.0-or-later
// The guided session with a patient's data open: what the record proposes
// for each prompt of a calculation, the prompt line that says where a value
// came from (or why the record's value is not proposed), the report's lines
// of the values taken from the record, and the question a calculation for
// the other sex raises.
#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "guided/announcement.h"
#include "guided/guided_session.h"
#include "guided/guided_texts.h"
#include "guided/mode_table.h"

namespace {

// The sex a calculation is made for, where its menu item chooses one (the
// Cockcroft-Gault and MDRD calculations by sex); nothing where a prompt asks.
std::optional<SEX> sex_of_calculation(const MODE_ROW& row) {
  if (const auto* gfr = std::get_if<GFR_PARAMETERS>(&row.parameters)) {
    return gfr->sex;
  }
  if (const auto* clearance =
          std::get_if<CLEARANCE_PARAMETERS>(&row.parameters)) {
    return clearance->normal_range == female_clearance_range ? SEX::female
                                                             : SEX::male;
  }
  return std::nullopt;
}

}  // namespace

void GUIDED_SESSION::question_sex(const MODE_ROW& row, GUIDED_VIEW view) {
  // A calculation for the other sex than the patient's record gives is
  // most likely the wrong menu item.
  const std::optional<SEX> made_for = sex_of_calculation(row);
  if (patient_data_ && patient_data_->sex && made_for &&
      *made_for != *patient_data_->sex) {
    const bool female = *patient_data_->sex == SEX::female;
    view.services.show_message(
        "The patient data gives the gender " +
        std::string(female ? "female" : "male") + " (" +
        patient_data_->patient + "), but this calculation is for " +
        (female ? "men" : "women") + ": choose the one for " +
        (female ? "women" : "men") + ", or check the record.");
  }
}

std::vector<std::string> GUIDED_SESSION::record_lines(
    const MODE_ROW& row) const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < taken_from_record_.size(); ++i) {
    const auto& taken = taken_from_record_[i];
    if (!taken) continue;
    const PROMPT& prompt = row.prompts[i];
    std::string line = "From the record : ";
    line += prompt.name();
    line += " = " + taken->source;
    if (!taken->code.empty()) line += " (LOINC " + taken->code + ")";
    lines.push_back(line + " ");
  }
  return lines;
}

void GUIDED_SESSION::find_proposals(const MODE_ROW& row) {
  proposals_.assign(row.prompts.size(), std::nullopt);
  taken_from_record_.assign(row.prompts.size(), std::nullopt);
  if (!patient_data_) return;
  // A height in feet and inches is two entries that no one result fills.
  const bool feet_and_inches =
      std::any_of(row.prompts.begin(), row.prompts.end(),
                  [](const PROMPT& prompt) { return prompt.unit == "feet"; });
  // The age is reckoned to the latest date of the other values proposed, so
  // that it is the patient's age when they were measured.
  std::string latest;
  for (std::size_t i = 0; i < row.prompts.size(); ++i) {
    const PROMPT& prompt = row.prompts[i];
    if (prompt.quantity == "Age") continue;
    if (feet_and_inches && prompt.quantity == "Height") continue;
    proposals_[i] =
        record_proposal(*patient_data_, prompt.quantity, prompt.unit, {});
    if (proposals_[i] && proposals_[i]->refusal.empty() &&
        proposals_[i]->date > latest) {
      latest = proposals_[i]->date;
    }
  }
  for (std::size_t i = 0; i < row.prompts.size(); ++i) {
    const PROMPT& prompt = row.prompts[i];
    if (prompt.quantity != "Age") continue;
    proposals_[i] =
        record_proposal(*patient_data_, prompt.quantity, prompt.unit, latest);
  }
}

GUIDED_OUTCOME GUIDED_SESSION::waiting_prompt(GUIDED_VIEW view) {
  // The prompt that waits next, on an empty line, announced.
  GUIDED_OUTCOME outcome;
  outcome.line = LINE_AFTER::clear;
  outcome.announcement = highlighted_line(view.log);
  const auto index =
      row_ != nullptr ? row_->prompt_of_step(step_) : std::optional<int>();
  if (!index || row_->family != MODE_FAMILY::prompted ||
      static_cast<std::size_t>(*index) >= proposals_.size() ||
      !proposals_[static_cast<std::size_t>(*index)]) {
    return outcome;
  }
  const RECORD_PROPOSAL& proposal =
      *proposals_[static_cast<std::size_t>(*index)];
  const int n = *index + 1;
  view.output_log.write_prompt_value(
      view.log, n,
      row_->list_line(n) +
          (proposal.refusal.empty()
               ? std::string(fixed_text::from_record_text) + proposal.source
               : std::string(fixed_text::not_from_record_text) +
                     proposal.refusal));
  view.output_log.select_prompt_line(view.log, n);
  outcome.announcement = highlighted_line(view.log);
  if (proposal.refusal.empty()) {
    outcome.line = LINE_AFTER::propose;
    outcome.result = proposal.entry;
  }
  return outcome;
}

const RECORD_PROPOSAL* GUIDED_SESSION::waiting_proposal() const {
  if (row_ == nullptr) return nullptr;
  const auto index = row_->prompt_of_step(step_);
  if (!index || static_cast<std::size_t>(*index) >= proposals_.size()) {
    return nullptr;
  }
  const auto& proposal = proposals_[static_cast<std::size_t>(*index)];
  return proposal ? &*proposal : nullptr;
}

void GUIDED_SESSION::open_patient_data(PATIENT_DATA data) {
  patient_data_ = std::move(data);
  if (row_ != nullptr) find_proposals(*row_);
}

void GUIDED_SESSION::close_patient_data() {
  patient_data_.reset();
  for (auto& proposal : proposals_) proposal.reset();
}

GUIDED_OUTCOME GUIDED_SESSION::prompt_again(GUIDED_VIEW view) {
  if (row_ == nullptr || row_->family != MODE_FAMILY::prompted) return {};
  const auto index = row_->prompt_of_step(step_);
  if (!index) return {};
  const int n = *index + 1;
  view.output_log.write_prompt_value(view.log, n, row_->list_line(n));
  view.output_log.select_prompt_line(view.log, n);
  return waiting_prompt(view);
}

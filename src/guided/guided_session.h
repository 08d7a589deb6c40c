// SPDX-License-Identifier: GPL-3.0-or-later
// The guided session: which calculation waits for which entry, the
// calculation record its entries fill, and the cautions of the last report.
// It takes the input line's text as an entry, writes the log and asks the
// platform for messages and focus, and returns what the window is to do with
// the input line and what to announce. It never edits the input line nor
// touches the arithmetic: the window's handlers sequence those.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "display/log_control.h"
#include "display/window_services.h"
#include "guided/output_log.h"
#include "model/calculation_record.h"
#include "record/patient_data.h"

struct MODE_ROW;
struct PROMPT;

// The values of step and mode while no guided calculation waits: the start
// values, restored at the end of every calculation and by RESET. No prompt
// has step code 1, so step == idle_step means that nothing is pending. The
// idle mode is the number of the universal BMI mode as well; that is
// harmless, since only step says whether a calculation waits.
inline constexpr int idle_step = 1;
inline constexpr int idle_mode = 1;

// What the window does with the input line after a guided event: keep it,
// empty it, show a result, put an entry back for editing (BACK), or show a
// value the patient's record proposes (ENTER takes it, typing replaces it).
enum class LINE_AFTER { keep, clear, result, edit, propose };

// Whether a key press is the first of a key held down or one of its
// automatic repeats.
enum class KEY_PRESS { fresh, repeated };

struct GUIDED_OUTCOME {
  LINE_AFTER line = LINE_AFTER::keep;
  // The text shown as a result, for LINE_AFTER::result; the entry put back,
  // for LINE_AFTER::edit.
  std::string result;
  // Said after the line is shown: the prompt that waits next, or the
  // finished report. Empty: nothing to say.
  std::string announcement;
  // BACK on a calculation's first prompt: the whole calculator resets.
  bool resets_calculator = false;
  // BACK in a mode whose BACK ends the arithmetic chain.
  bool ends_chain = false;
};

// Where the session writes: the log and the platform.
struct GUIDED_VIEW {
  LOG_CONTROL& log;
  OUTPUT_LOG& output_log;
  WINDOW_SERVICES& services;
};

// Whether a prompted mode's report lists its entries from its prompts, after
// the result lines: every family whose formula does not write them itself.
bool report_lists_entries_from_prompts(const MODE_ROW& row);
// Those entries, one line each in the report's style: "Age : 60 (years) ",
// a choice by its label, "Sex : Female ".
std::vector<std::string> report_entries(const MODE_ROW& row,
                                        const CALCULATION_RECORD& record);

// The last finished calculation, as it is handed back to a record: its row,
// its result, method and cautions, and where each entry came from.
struct FINISHED_CALCULATION {
  const MODE_ROW* row = nullptr;
  std::string result_text;
  std::string method;
  std::vector<std::string> cautions;  // Cautions, then notes.
  // By prompt: the record's source of the entry ("Observation/cr-2,
  // 2026-12-01, 1.2 mg/dL"), or empty for a value typed.
  std::vector<std::string> sources;
  std::vector<std::string> derived_from;  // "Observation/cr-2", ...
  std::string subject;                    // "Patient/p1", or empty.
};

class GUIDED_SESSION {
 public:
  GUIDED_SESSION() = default;
  GUIDED_SESSION(const GUIDED_SESSION&) = delete;
  GUIDED_SESSION& operator=(const GUIDED_SESSION&) = delete;

  // The whole state, kept by the undo of an erasing command and put back
  // by it.
  struct SAVED {
    const MODE_ROW* row;
    int step;
    CALCULATION_RECORD record;
    std::vector<std::string> entries;
    std::vector<std::string> report_cautions;
    std::size_t report_note_count;
    std::vector<std::optional<RECORD_PROPOSAL>> proposals;
    std::vector<std::optional<RECORD_PROPOSAL>> taken_from_record;
    FINISHED_CALCULATION finished;
  };
  SAVED saved() const {
    return {row_,
            step_,
            record_,
            entries_,
            report_cautions_,
            report_note_count_,
            proposals_,
            taken_from_record_,
            finished_};
  }
  void restore(const SAVED& state);

  int mode() const;
  int step() const { return step_; }
  // Whether a calculation waits for an entry.
  bool waiting() const { return row_ != nullptr; }
  const CALCULATION_RECORD& record() const { return record_; }
  // The cautions and notes of the last report, as written before the log
  // wraps them.
  const std::vector<std::string>& report_cautions() const {
    return report_cautions_;
  }
  // How many of the last report's cautions are the notes after it (the
  // last ones).
  std::size_t report_note_count() const { return report_note_count_; }

  // A prompted or molecular-weight mode starts on an idle session: its
  // header and first prompt.
  GUIDED_OUTCOME start(const MODE_ROW& row, GUIDED_VIEW view);
  // ENTER while a calculation waits: the input line as the entry of the
  // prompt that waits; the last entry runs the formula and shows the report.
  GUIDED_OUTCOME enter(const std::string& line, GUIDED_VIEW view);
  // Whether the waiting calculation has taken an entry.
  bool has_entries() const;
  // BACK on an empty input line while a calculation waits: the previous
  // prompt waits again with its entry back in the input line. At the first
  // prompt the calculation ends, unless it has entries and the press is a
  // held key's repeat: only a fresh press abandons entries.
  GUIDED_OUTCOME back(GUIDED_VIEW view, KEY_PRESS press = KEY_PRESS::fresh);
  // A one-shot conversion of the input line: its report on an idle session,
  // or the waiting entry converted in place.
  GUIDED_OUTCOME convert(const MODE_ROW& row, const std::string& line,
                         GUIDED_VIEW view);
  // Drops a pending calculation. The record and the last cautions stay.
  void abandon();

  // A patient's data, read from a file: from now on each prompt whose value
  // it holds proposes that value, and says where it came from. A waiting
  // calculation proposes from its next prompt on. Closing forgets it.
  void open_patient_data(PATIENT_DATA data);
  void close_patient_data();
  const std::optional<PATIENT_DATA>& patient_data() const {
    return patient_data_;
  }
  // The waiting prompt again, with the record's value proposed if the
  // record holds one (after the data was opened), or without it (after it
  // was closed).
  GUIDED_OUTCOME prompt_again(GUIDED_VIEW view);
  // What the record holds for the prompt that waits: a value proposed, or
  // the reason it is not; null when the record holds nothing for it.
  const RECORD_PROPOSAL* waiting_proposal() const;
  // The last calculation that finished with a result; no row before one.
  const FINISHED_CALCULATION& finished() const { return finished_; }

  // What is wrong with the state, or empty when it holds: a waiting
  // calculation waits on one of its own prompts, and nothing waits at the
  // idle step.
  std::string broken_invariant() const;

 private:
  GUIDED_OUTCOME prompted_step(const std::string& line, GUIDED_VIEW view);
  GUIDED_OUTCOME molecular_weight_step(const std::string& line,
                                       GUIDED_VIEW view);
  // Runs the mode's formula, writes report_text (after report_start) in the
  // log with its marked lines, the cautions under the title line, the notes
  // and the method at the end, and returns to idle; the outcome shows the
  // result. Entries that give no possible result leave the input line empty
  // and a "No result" report.
  GUIDED_OUTCOME finish(const MODE_ROW& row, const std::string& report_start,
                        GUIDED_VIEW view);
  // Stores an entry of the current prompt, or refuses it with a message.
  // Returns whether it was stored.
  bool take_entry(const PROMPT& prompt, double value, double stored,
                  GUIDED_VIEW view);
  // The prompt that waits, on an empty line or with the record's value
  // proposed, and its line saying where the value came from.
  GUIDED_OUTCOME waiting_prompt(GUIDED_VIEW view);
  // guided/record_proposals.cpp: what the record proposes for each prompt
  // of a calculation that starts.
  void find_proposals(const MODE_ROW& row);
  // A message when the calculation is for the other sex than the record's.
  void question_sex(const MODE_ROW& row, GUIDED_VIEW view);
  // The report's lines for the entries that came from the record: "From the
  // record : Serum creatinine = Observation/cr-2, 2026-12-01, 1.2 mg/dL
  // (LOINC 2160-0) ".
  std::vector<std::string> record_lines(const MODE_ROW& row) const;
  void check() const;

  const MODE_ROW* row_ = nullptr;  // The waiting calculation's row.
  int step_ = idle_step;
  CALCULATION_RECORD record_;
  // The text of each prompt's last entry in this calculation, by prompt
  // index; empty for a prompt not yet entered.
  std::vector<std::string> entries_;
  std::vector<std::string> report_cautions_;
  std::size_t report_note_count_ = 0;
  std::optional<PATIENT_DATA> patient_data_;
  // By prompt index of the waiting calculation: the record's proposal, and
  // the proposal each entry took, if it took the proposed value.
  std::vector<std::optional<RECORD_PROPOSAL>> proposals_;
  std::vector<std::optional<RECORD_PROPOSAL>> taken_from_record_;
  FINISHED_CALCULATION finished_;
};

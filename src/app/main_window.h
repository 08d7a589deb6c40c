// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a toolkit: it owns all state of the calculator
// (the state fields, the fixed constants, the output log, the calculation
// record, the input line's text and the log's lines) and every handler. The
// event table is on_command, the keyboard map on_key_down. It draws nothing:
// a view shows its state after each event, and everything it needs of the
// platform goes through WINDOW_SERVICES.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/log_control.h"
#include "display/window_services.h"
#include "guided/guided_session.h"
#include "guided/output_log.h"
#include "input/action_table.h"
#include "input/keyboard_map.h"
#include "keypad/arithmetic_chain.h"
#include "keypad/input_entry.h"
#include "model/calculation_record.h"

enum class LOGARITHM { natural, common };
enum class QUICK_UNIT { to_cm, to_kg, to_pounds, to_inches };

// The handlers are spread over the files of their subsystem; each group below
// names the file that holds it.
class QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW {
 public:
  // app/main_window.cpp: construction, initialisation and the event table,
  // which runs the handler of a button or menu command and returns false
  // for a command the window does not handle (the application's).
  explicit QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW(WINDOW_SERVICES& services);
  // One window per services: a copy's handlers would reach the original's
  // platform.
  QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW(
      const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW&) = delete;
  QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW& operator=(
      const QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW&) = delete;
  bool OnInitDialog();
  bool on_command(int id);
  // Runs the handler of an action; returns false for an action of the
  // application (ABOUT, DONATION, EXIT), which the window does not handle.
  bool perform(ACTION action);

  // app/keypad_handlers.cpp: a key press, with its virtual-key code and the
  // text it types ("" for a key that types nothing). Printable text decides
  // what the key does (typing); only a key without printable text goes through
  // the keyboard map. Returns whether the default dialog handling follows.
  // context says whether the press repeats a held key and whether the log
  // has the focus.
  bool on_key_down(int key, std::string_view text = {},
                   KEY_CONTEXT context = {});
  // app/keypad_handlers.cpp: pastes a text (the clipboard's or the
  // selection's): a number replaces the input line, anything else is refused
  // with a message.
  void on_paste(std::string_view text);

  // app/keypad_handlers.cpp: digits, the point, BACK and RESET.
  void on_digit(int digit);
  void on_point();
  void on_back();
  void reset_calculator();
  // Ctrl+Z: the state before the last erasing command (RESET, a calculation
  // abandoned or a report replaced) comes back, log and input line; the
  // state it replaces is kept for the next undo.
  void undo();

  // app/keypad_handlers.cpp: operators, ENTER and logarithms.
  void on_operator(int op);
  void on_enter();
  void on_log(LOGARITHM kind);

  // app/quick_unit_buttons.cpp: TO CM, TO KG, TO POUNDS, TO INCHES.
  void on_quick_unit(QUICK_UNIT conversion);

  // app/clipboard_commands.cpp: the copy commands of the EDIT menu.
  void copy_all();
  void copy_selected_area();
  void copy_result_only();
  // The last result as a FHIR Observation (JSON), or a message saying why
  // there is none.
  void copy_result_as_fhir();
  // That Observation's text; empty when no calculation has finished with a
  // result. device names the program that computed it.
  std::string result_as_fhir() const;

  // app/patient_data.cpp: a patient's FHIR file, read from its text (the
  // platform reads the file the user chose), and forgotten. While it is
  // open, each prompt whose value it holds proposes that value.
  void open_patient_data(std::string_view text);
  void close_patient_data();
  const std::optional<PATIENT_DATA>& patient_data() const {
    return session_.patient_data();
  }
  const FINISHED_CALCULATION& finished_calculation() const {
    return session_.finished();
  }
  const RECORD_PROPOSAL* waiting_proposal() const {
    return session_.waiting_proposal();
  }
  // The program and its version, as a result handed back names it.
  void set_program_name(std::string name) { program_name_ = std::move(name); }

  // app/guided_handlers.cpp: the guided calculations, from the selection
  // handler of a mode to its report, and BACK on an empty input line.
  void select_mode(int mode_number);
  void step_routine();
  void guided_step_back();

  // Read access to the state, for the front ends and the tests.
  const std::string& input_line() const { return entry_.text(); }
  int clear_on_digit() const { return entry_.clear_on_digit(); }
  int operator_lock() const { return entry_.operator_lock(); }
  bool result_shown() const { return entry_.result_shown(); }
  int pending_operator() const { return chain_.pending_operator(); }
  double accumulator() const { return chain_.accumulator(); }
  bool holds_operand() const { return chain_.holds_operand(); }
  int mode() const { return session_.mode(); }
  int step() const { return session_.step(); }
  const CALCULATION_RECORD& record() const { return session_.record(); }
  // The cautions and notes of the last report, as written before the log
  // wraps them.
  const std::vector<std::string>& report_cautions() const {
    return session_.report_cautions();
  }
  std::size_t report_note_count() const { return session_.report_note_count(); }
  const OUTPUT_LOG& output_log() const { return output_log_; }
  const LOG_CONTROL& log_control() const { return log_control_; }
  // What a screen reader says after the last event that had something to
  // say: the prompt that waits, a finished calculation's result with its
  // cautions, an arithmetic result. announcement_count counts them, so that a
  // front end says each once, the same words twice in a row included.
  const std::string& announcement() const { return announcement_; }
  std::uint64_t announcement_count() const { return announcement_count_; }
  WINDOW_SERVICES& services() const { return services_; }

  // A value placed in the input line from outside the keypad, as a one-shot
  // calculation on the command line places each value before ENTER.
  void set_input_line(std::string text) { entry_.place(std::move(text)); }

  // What is wrong with the window's state, or empty when every machine's
  // invariant holds.
  std::string broken_invariant() const;

 private:
  // app/guided_handlers.cpp.
  GUIDED_VIEW guided_view();
  // Shows a guided event's outcome on the input line and announces it.
  void show(GUIDED_OUTCOME outcome);
  // Drops a pending calculation: idle, the keypad's flags cleared, both
  // fields empty. The armed operation and the accumulator stay.
  void abandon_calculation();

  // app/keypad_handlers.cpp.
  // The input line as an operand: 0 when it is empty, its value when it is a
  // number as a whole, and otherwise nothing, with a beep.
  std::optional<double> operand();
  // Puts a result into the input line: typing next starts a new number. The
  // result is announced.
  void show_result(std::string text);
  void announce(std::string text);

  // The state before an erasing command, for undo.
  struct UNDO_POINT {
    INPUT_ENTRY::SAVED entry;
    ARITHMETIC_CHAIN::SAVED chain;
    GUIDED_SESSION::SAVED session;
    std::vector<LOG_LINE> log;
  };
  // Keeps the state for undo before a command erases the log or the input
  // line; a state with nothing to lose is not kept.
  void keep_undo_point();
  UNDO_POINT current_state() const;

  INPUT_ENTRY entry_;
  ARITHMETIC_CHAIN chain_;
  OUTPUT_LOG output_log_;
  GUIDED_SESSION session_;
  LOG_CONTROL log_control_;
  std::string announcement_;
  std::uint64_t announcement_count_ = 0;
  std::optional<UNDO_POINT> undo_point_;
  // Whether the key press being handled repeats a held key.
  KEY_PRESS key_press_ = KEY_PRESS::fresh;
  WINDOW_SERVICES& services_;
  std::string program_name_ = "QUELM MEDICAL CALCULATOR";
};

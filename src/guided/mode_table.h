// SPDX-License-Identifier: GPL-3.0-or-later
// The 85 guided calculations as one table of data: for each mode its two
// menu commands, where it stands in the menus, its texts, how it takes its
// inputs (prompts with step codes, record slots and choices), the lines
// marked in its report, its formula and its command-line slug. The rows stand
// in menu order; the menus, the event table, the guided engine and the
// terminal tool are all driven by this table. The table is constant data,
// made by the compiler: no row is built or copied when the program runs, and
// what is made from a row's parts (the title, the numbered input list) is
// made where it is shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "formulas/blood_volume.h"
#include "formulas/body_mass_index.h"
#include "formulas/body_surface_area.h"
#include "formulas/children_kidney_function.h"
#include "formulas/creatinine_clearance.h"
#include "formulas/dosing_and_fluids.h"
#include "formulas/drug_dosing.h"
#include "formulas/glomerular_filtration_rate.h"
#include "formulas/japanese_kidney_function.h"
#include "formulas/kaup_index.h"
#include "formulas/kidney_change.h"
#include "formulas/kidney_function.h"
#include "formulas/kidney_risk.h"
#include "formulas/kidney_workbench.h"
#include "formulas/unit_conversions.h"
#include "guided/entry_limits.h"
#include "guided/patient_cautions.h"
#include "model/calculation_record.h"
#include "model/formula_context.h"

enum class MODE_FAMILY {
  prompted,          // Each ENTER takes the next prompt's value.
  molecular_weight,  // Prompted, with a log of its own and no hint line.
  one_shot,          // Converts the input line at once.
};

// Where a mode stands in the menus: the MODE popup, or the conversions
// (UNIT in the menu bar, "Unit Conversion" in the right-click menu).
enum class MENU_SECTION { mode, unit };

// An accepted entry of a choice prompt: what is stored and the label that
// replaces the number in the rewritten prompt line.
struct CHOICE {
  double entry;
  double stored;
  std::string_view label;
};

struct PROMPT {
  std::string_view text;  // Without its number: "Enter Height (centimeters)".
  int step_code;
  RECORD_SLOT slot;
  std::span<const CHOICE> choices = {};  // Empty for a numeric prompt.
  std::string_view message = {};         // Shown for any other choice.
  // How messages and cautions name a numeric entry: "Serum creatinine",
  // "mg/dL".
  std::string_view quantity = {};
  std::string_view unit = {};
  std::optional<HARD_LIMIT> hard = {};
  std::optional<PLAUSIBLE_RANGE> plausible = {};
  // A usual range that moves with the age entered: where a caution fires,
  // it stands for the plausible range's.
  std::optional<AGE_USUAL_RANGE> usual_for_age = {};
  // The usual flow of a volume entered per minute, hour or day.
  std::optional<FLOW_RANGE> flow = {};
  ENTRY_CHECK check = nullptr;  // A limit set by an earlier entry.

  // How messages, cautions and reports name the entry: its quantity, or the
  // prompt's text where it has none.
  constexpr std::string_view name() const {
    return quantity.empty() ? text : quantity;
  }
};

// The formula of a mode and what differs between the modes of its family:
// the alternative says which family's formula runs (formula_dispatch), and
// its value is what that formula reads. Every alternative has a formula, or
// the dispatch does not compile.
using FAMILY_PARAMETERS =
    std::variant<BMI_PARAMETERS, BSA_PARAMETERS, KAUP_PARAMETERS,
                 CLEARANCE_PARAMETERS, GFR_PARAMETERS, DOSING_PARAMETERS,
                 BLOOD_VOLUME_PARAMETERS, BLOOD_LOSS_PARAMETERS,
                 CONVERSION_PARAMETERS, KIDNEY_FUNCTION_PARAMETERS,
                 JAPANESE_KIDNEY_PARAMETERS, CHILD_KIDNEY_PARAMETERS,
                 KIDNEY_RISK_PARAMETERS, DOSING_AND_FLUIDS_PARAMETERS,
                 KIDNEY_WORKBENCH_PARAMETERS, KIDNEY_CHANGE_PARAMETERS>;

// One row is every fact of one mode. Rows are constexpr data, written whole
// with designated initializers; a member left out takes the value below,
// which is what most prompted modes have. The lists are views of constant
// arrays that live as long as the program.
struct MODE_ROW {
  int mode;
  int menu_130_command;
  int menu_131_command;
  MENU_SECTION section = MENU_SECTION::mode;
  std::span<const std::string_view> popups;  // Below MODE, or the conversions.
  bool separator_before = false;  // A separator before the first popup.
  std::string_view item_text;
  // What follows "MODE : " in the log where it is not the item text and one
  // blank (title_of gives the title either way).
  std::string_view title = {};
  MODE_FAMILY family = MODE_FAMILY::prompted;
  // A direct selection handler runs the mode at once without a reset; a
  // restarting one abandons whatever was pending first.
  bool direct_selection = false;
  // BACK with an empty input line also clears pending_operator.
  bool back_clears_operator = false;
  std::span<const PROMPT> prompts = {};    // None for a one-shot conversion.
  std::span<const int> marked_lines = {};  // Prompt numbers marked at the end.
  std::string_view shortened_title_line = {};  // Replaces the title line.
  FAMILY_PARAMETERS parameters;
  // The result is a change, which may be negative; every other result of a
  // prompted calculation is a quantity that cannot be.
  bool signed_result = false;
  BODY_SIZE body_size = BODY_SIZE::none;
  // The second net: a child's size against its age, the blood-loss patient
  // type against the weight, a note at a body mass index of 30 or more, the
  // results above what kidneys usually give, and the urine values that
  // must exceed their serum values.
  std::optional<GROWTH_CHECK> growth = {};
  std::span<const TYPE_WEIGHT> type_weights = {};
  std::string_view obesity_note = {};
  std::span<const URINE_ABOVE_SERUM> urine_above_serum = {};
  std::span<const RESULT_LIMIT> result_limits = {};
  std::string_view slug = {};
  // How the result is computed, for the last line of the report: the method
  // text that the formula's header in formulas/ gives beside its equation
  // (ckd_epi_2021_method). Empty for the one-shot conversions.
  std::string_view method = {};
  // What the finder adds to the item text, whose words the menus keep as
  // they are: "race coefficient (no longer recommended)".
  std::string_view note = {};

  // The numbered input list: "1.Enter Height (centimeters)\r\n2.Enter ...".
  std::string input_list() const;
  // "1.Enter Height (centimeters)": prompt n (1-based) as the list shows it.
  std::string list_line(int n) const;
  // Prompt index (0-based) of a step code, if the mode has it.
  std::optional<int> prompt_of_step(int step_code) const;
};

// What follows "MODE : " in the log: the row's title, or its item text and
// one blank.
std::string title_of(const MODE_ROW& row);

std::span<const MODE_ROW> mode_table();
const MODE_ROW* find_mode(int mode);
const MODE_ROW* find_mode_by_command(int command);
const MODE_ROW* find_mode_by_slug(std::string_view slug);
// The row of a slug that the program itself names, never one typed: a slug
// missing from the table is a fault of the program, thrown as
// std::logic_error rather than followed as a null row.
const MODE_ROW& required_mode(std::string_view slug);

// "\r\nMODE : " + title + "\r\n" + hint + "\r\n\r\n".
std::string mode_header(const MODE_ROW& row);

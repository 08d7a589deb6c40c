// SPDX-License-Identifier: GPL-3.0-or-later
// `--from FILE`: a patient's FHIR file opened in the calculator before a
// calculation, a key script or an interactive session, as the window opens
// one from FILE > Open Patient Data (FHIR)...; and what every run of the
// terminal tool sets in its calculator: the program's name in the results it
// hands back, and the time they carry (QUELM_NOW, for output that must not
// change from run to run).
#pragma once

#include <string>

#include "harness/headless_calculator.h"

// The program as a result handed back names it.
std::string program_name();

// The calculator of one run: its program name and, where QUELM_NOW is set,
// that time as now.
void prepare_terminal(HEADLESS_CALCULATOR& terminal);

// Opens the file in the calculator; returns why it could not, or empty. The
// message that opening shows is not kept: the prompts say what the file
// holds.
std::string open_record_file(HEADLESS_CALCULATOR& terminal,
                             const std::string& path);

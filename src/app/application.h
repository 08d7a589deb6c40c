// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the product's title, the address of its pages, and
// the commands that the main window does not handle (DONATION, EXIT, ABOUT).
// It owns the one main window for the whole run.
#pragma once

#include <string>
#include <string_view>

#include "app/main_window.h"
#include "app/page_locations.h"

class QUELM_MEDICAL_CALCULATOR_APPLICATION {
 public:
  static constexpr std::string_view product_title = "QUELM MEDICAL CALCULATOR";

  // base_url is the address of the product's pages, ending with "/".
  QUELM_MEDICAL_CALCULATOR_APPLICATION(WINDOW_SERVICES& services,
                                       std::string base_url);

  // Routes a command as the platform does: to the main window's event table
  // first, then to the application's own commands. Returns false for a
  // command that nobody handles.
  bool on_command(int id);
  // Runs an action: the application's own, or the main window's.
  bool perform(ACTION action);

  void on_donation();
  void on_exit();
  void on_about();

  QUELM_MEDICAL_CALCULATOR_MAIN_WINDOW main_window;
  const std::string base_url;
};

// The address of the product's pages, ending with "/": the configured
// address when one was given; otherwise the build tree's pages for a program
// run from its build tree, and the pages installed beside the program for an
// installed one. program_directory is the folder of the running program.
std::string default_base_url(std::string_view program_directory,
                             const PAGE_LOCATIONS& pages);

// A file's path as the path of a file:// address: every byte but the
// unreserved characters and "/" percent-encoded ("/p #1" is "/p%20%231").
std::string file_url_path(std::string_view path);

// What --version prints: the program, the product and its version, the
// licence and the absence of warranty.
std::string version_notice(std::string_view program, std::string_view version);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <algorithm>
#include <filesystem>

#include "model/text_routines.h"

QUELM_MEDICAL_CALCULATOR_APPLICATION::QUELM_MEDICAL_CALCULATOR_APPLICATION(
    WINDOW_SERVICES& services, std::string address)
    : main_window(services), base_url(std::move(address)) {
  main_window.OnInitDialog();
}

bool QUELM_MEDICAL_CALCULATOR_APPLICATION::on_command(int id) {
  if (main_window.on_command(id)) return true;
  const ACTION_ROW* row = find_action_by_command(id);
  return row != nullptr && perform(row->action);
}

bool QUELM_MEDICAL_CALCULATOR_APPLICATION::perform(ACTION action) {
  switch (action) {
    case ACTION::donation:
      on_donation();
      return true;
    case ACTION::exit:
      on_exit();
      return true;
    case ACTION::about:
      on_about();
      return true;
    default:
      return main_window.perform(action);
  }
}

namespace {

// Opens a page; when no browser could open it, says so and gives the address,
// so that the user can open it by hand.
void open_page(WINDOW_SERVICES& services, const std::string& address) {
  if (services.open_url(address)) return;
  services.show_message("The page could not be opened. Its address is:\r\n" +
                        address);
}

}  // namespace

void QUELM_MEDICAL_CALCULATOR_APPLICATION::on_donation() {
  open_page(main_window.services(), base_url + "software/donations.html");
}

void QUELM_MEDICAL_CALCULATOR_APPLICATION::on_exit() {
  // No question and nothing to save: the window closes at once.
  main_window.services().close_window();
}

void QUELM_MEDICAL_CALCULATOR_APPLICATION::on_about() {
  // The page anchor is the product title with its blanks as underscores.
  const std::string anchor = replace_all(product_title, " ", "_");
  open_page(main_window.services(), base_url + "index.html#" + anchor);
}

std::string file_url_path(std::string_view path) {
  // Unreserved characters and the separator stand for themselves; every
  // other byte is percent-encoded, so that "#" cannot start a fragment, "?"
  // a query, and "%41" stays the three characters it was.
  return percent_encode(
      path,
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/");
}

std::string default_base_url(std::string_view program_directory,
                             const PAGE_LOCATIONS& pages) {
  std::string configured(pages.configured_base_url);
  if (!configured.empty()) {
    if (configured.back() != '/') configured += '/';
    return configured;
  }
  const std::filesystem::path program(program_directory);
  const std::filesystem::path build_tree(pages.build_directory);
  const auto [build_end, program_rest] = std::mismatch(
      build_tree.begin(), build_tree.end(), program.begin(), program.end());
  std::filesystem::path site;
  if (build_end == build_tree.end()) {
    site = pages.build_tree_site;
  } else {
    site = (program / pages.installed_site_from_program).lexically_normal();
  }
  std::string address = "file://" + file_url_path(site.generic_string());
  if (address.back() != '/') address += '/';
  return address;
}

std::string version_notice(std::string_view program, std::string_view version) {
  return std::string(program) + " (" +
         std::string(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title) +
         ") " + std::string(version) +
         "\n"
         "Copyright (C) 2026 the QUELM developers\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n"
         "Every result must be checked by a clinician.\n";
}

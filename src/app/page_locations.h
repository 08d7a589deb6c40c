// SPDX-License-Identifier: GPL-3.0-or-later
// Where the product's pages are, as the build knows them: the generated
// build_info.h fills one in, and the application turns it into the address
// that ABOUT and DONATION open. Plain data, without the engine.
#pragma once

#include <string_view>

struct PAGE_LOCATIONS {
  std::string_view configured_base_url;  // Empty: the pages on this machine.
  std::string_view build_directory;
  std::string_view build_tree_site;  // The pages' copy in the build tree.
  std::string_view installed_site_from_program;  // Relative to the program.
};

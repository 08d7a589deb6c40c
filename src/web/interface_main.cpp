// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the browser page draws its window from, for the build to place
// in the page. Run under Node when the page is built.
#include <cstdio>

#include "web/interface_json.h"

int main() {
  const std::string text = interface_json();
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0
                                                                         : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/window_services.h"

#include <array>
#include <ctime>

std::string WINDOW_SERVICES::now_utc() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  std::array<char, 32> text{};
  const std::size_t length =
      std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  return {text.data(), length};
}

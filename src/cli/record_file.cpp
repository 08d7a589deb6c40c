// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/record_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "build_info.h"
#include "record/patient_data.h"

std::string program_name() {
  return std::string(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title) +
         " " + std::string(build_info::version) + " (quelm-calc)";
}

void prepare_terminal(HEADLESS_CALCULATOR& terminal) {
  terminal.window.set_program_name(program_name());
  if (const char* now = std::getenv("QUELM_NOW"); now != nullptr) {
    terminal.services.fixed_now = now;
  }
}

std::string open_record_file(HEADLESS_CALCULATOR& terminal,
                             const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return path + ": " + std::strerror(errno);
  // One byte more than the calculator reads, so that it can tell a file too
  // large without the whole file in memory.
  std::string text(largest_record_file + 1, '\0');
  const std::size_t read = std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) return path + ": " + std::strerror(errno);
  text.resize(read);
  terminal.window.open_patient_data(text);
  if (!terminal.window.patient_data()) {
    std::string message = terminal.services.messages.back();
    terminal.services.messages.clear();
    return path + ": " + message;
  }
  terminal.services.messages.clear();
  return {};
}

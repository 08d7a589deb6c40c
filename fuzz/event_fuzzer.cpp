// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: each input byte (or group of bytes, once the alphabet outgrows
// one byte) is one event of the alphabet, sent to a fresh application. Every
// rule of window_invariants.h is checked after every event, and at the end
// RESET must bring back the exact start state. A broken rule is printed and
// stops the process, so that libFuzzer saves the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "event_alphabet.h"
#include "resources/dialog_template.h"
#include "window_invariants.h"

namespace {

void require(const std::string& problem) {
  if (problem.empty()) return;
  std::fprintf(stderr, "broken rule: %s\n", problem.c_str());
  __builtin_trap();
}

// The bytes that choose one event: as many as the alphabet's size needs, so
// that a new calculation or action never leaves events out. While the
// alphabet fits one byte, a saved input keeps its meaning.
std::size_t bytes_per_event(std::size_t events) {
  std::size_t bytes = 1;
  for (std::size_t reach = 256; reach < events; reach *= 256) ++bytes;
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::vector<ALPHABET_ENTRY>& alphabet = event_alphabet();
  const std::size_t width = bytes_per_event(alphabet.size());

  HEADLESS_CALCULATOR calculator("https://pages.test/");
  require(check_start_state(calculator.window));
  for (std::size_t i = 0; i + width <= size; i += width) {
    std::size_t index = 0;
    for (std::size_t k = 0; k < width; ++k) index = index * 256 + data[i + k];
    const ALPHABET_ENTRY& entry = alphabet[index % alphabet.size()];
    const WINDOW_SNAPSHOT before = WINDOW_SNAPSHOT::of(calculator.window);
    const bool handled = send_event(calculator, entry.event);
    require(check_after_event(calculator.application, calculator.services,
                              before, entry, handled));
  }
  calculator.application.on_command(control_id::reset);
  require(check_start_state(calculator.window));
  return 0;
}

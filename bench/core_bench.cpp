// SPDX-License-Identifier: GPL-3.0-or-later
// The core's cost per event: single key events (a digit, an operator, ENTER,
// a typed digit at every length of the input line up to its limit, a paste)
// and one complete guided calculation of each formula family, from choosing
// the mode to the report, measured side by side. The summary divides each
// calculation by its number of events and sets every result beside the
// digit key.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench_summary.h"
#include "guided/mode_table.h"
#include "harness/headless_calculator.h"
#include "input/keyboard_map.h"
#include "resources/dialog_template.h"

namespace {

struct BENCH_CALCULATOR : HEADLESS_CALCULATOR {
  BENCH_CALCULATOR() : HEADLESS_CALCULATOR("https://pages.test/") {}

  // Types a number on the keyboard, one key per character; returns the
  // number of events.
  int type(std::string_view number) {
    for (char c : number) {
      window.on_key_down(c == '.' ? virtual_key::decimal
                                  : virtual_key::digit_0 + (c - '0'));
    }
    return static_cast<int>(number.size());
  }
};

void digit_key(benchmark::State& state) {
  BENCH_CALCULATOR calculator;
  for (auto _ : state) {
    calculator.window.on_key_down(virtual_key::digit_0 + 7);
    // Emptied by hand, so that every digit goes onto a short line as when
    // typing a number.
    if (calculator.window.input_line().size() >= 12) {
      calculator.window.set_input_line("");
    }
  }
}

void operator_button(benchmark::State& state) {
  BENCH_CALCULATOR calculator;
  calculator.type("170");
  for (auto _ : state) {
    // A digit typed since the last operator: each press then applies the
    // armed addition and shows the running total.
    calculator.window.on_digit(1);
    calculator.application.on_command(control_id::add);
    if (calculator.window.accumulator() > 1e6) {
      calculator.application.on_command(control_id::reset);
    }
  }
}

void enter_key(benchmark::State& state) {
  BENCH_CALCULATOR calculator;
  for (auto _ : state) {
    // 170 + 65 armed by the handlers, as a user would.
    calculator.window.reset_calculator();
    calculator.window.set_input_line("170");
    calculator.window.on_operator(operation::add);
    calculator.window.set_input_line("65");
    calculator.window.on_key_down(virtual_key::return_key);
  }
}

// A typed digit (a key with text, decided by the typing rule) on an input
// line of a given length: appended below the limit, refused with a beep at
// it. The line is put back to its length between presses.
void typed_digit_at_length(benchmark::State& state) {
  BENCH_CALCULATOR calculator;
  const auto length = static_cast<std::size_t>(state.range(0));
  const std::string line(length, '9');
  for (auto _ : state) {
    calculator.window.set_input_line(line);
    calculator.window.on_key_down(0, "7");
    benchmark::DoNotOptimize(calculator.window.input_line().data());
  }
}

// A paste of a number as long as the input line takes.
void paste_longest_number(benchmark::State& state) {
  BENCH_CALCULATOR calculator;
  const std::string number(longest_input_line, '9');
  for (auto _ : state) {
    calculator.window.on_paste(number);
    benchmark::DoNotOptimize(calculator.window.input_line().data());
  }
}

// One calculation of each formula family, with plausible entries.
struct GUIDED_CASE {
  std::string_view family;
  std::string_view slug;
  std::vector<std::string_view> entries;
};

const std::array<GUIDED_CASE, 10> guided_cases = {{
    {"BMI", "bmi-cm-kg", {"175", "70"}},
    {"BSA", "bsa-cm-kg", {"175", "70"}},
    {"Kaup", "kaup-cm-kg", {"24", "85", "12"}},
    {"CCR", "ccr-male-mgdl", {"60", "70", "1.1"}},
    {"GFR", "gfr-male-other-mgdl", {"60", "1.1"}},
    {"drug_dosing",
     "drug-dosing-per-minute",
     {"170", "65", "1.2", "80", "1", "40", "500", "12"}},
    {"blood_volume", "ebv-cm-kg", {"1", "175", "70"}},
    {"ABL", "abl", {"1", "70", "2", "45", "30"}},
    {"conversion_molecular_weight", "lab-mgdl-to-umol", {"180.16", "90"}},
    {"conversion_one_shot", "lb-to-kg", {"150"}},
}};

// RESET, the mode's command, then each entry typed and entered; a one-shot
// conversion takes the typed number when its command comes.
void guided_calculation(benchmark::State& state, const GUIDED_CASE& guided) {
  BENCH_CALCULATOR calculator;
  const MODE_ROW& row = *find_mode_by_slug(guided.slug);
  int events = 0;
  for (auto _ : state) {
    events = 1;
    calculator.application.on_command(control_id::reset);
    if (row.family == MODE_FAMILY::one_shot) {
      events += calculator.type(guided.entries.front()) + 1;
      calculator.application.on_command(row.menu_130_command);
    } else {
      calculator.application.on_command(row.menu_130_command);
      ++events;
      for (std::string_view entry : guided.entries) {
        events += calculator.type(entry) + 1;
        calculator.window.on_key_down(virtual_key::return_key);
      }
    }
    benchmark::DoNotOptimize(calculator.window.record().result_text.data());
  }
  if (calculator.window.log_control().line_count() < 3) {
    state.SkipWithError("the calculation did not write its report");
  }
  state.counters["events"] = events;
}

constexpr std::array<BENCH_TARGET, 1> targets = {{{"key/", 2000.0}}};

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("key/digit", digit_key);
  benchmark::RegisterBenchmark("key/operator", operator_button);
  benchmark::RegisterBenchmark("key/ENTER", enter_key);
  benchmark::RegisterBenchmark("key/typed_digit_at_length",
                               typed_digit_at_length)
      ->Arg(0)
      ->Arg(32)
      ->Arg(static_cast<int>(longest_input_line) - 1)
      ->Arg(static_cast<int>(longest_input_line));
  benchmark::RegisterBenchmark("key/paste_64_characters", paste_longest_number);
  for (const GUIDED_CASE& guided : guided_cases) {
    benchmark::RegisterBenchmark(
        ("guided/" + std::string(guided.family)).c_str(),
        [&guided](benchmark::State& state) {
          guided_calculation(state, guided);
        });
  }
  return run_benchmarks_with_summary(argc, argv, "key/digit", targets);
}

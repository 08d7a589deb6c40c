// SPDX-License-Identifier: GPL-3.0-or-later
// The window's cost per event under the offscreen platform: the core's
// handler, the refresh of the widgets from the core's state, and the painting
// of what changed, until the changed widget has painted itself. Time is CPU
// time, so that a wait for the platform's next frame does not count.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QUrl>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "bench_summary.h"
#include "gui/main_window_view.h"
#include "guided/mode_table.h"
#include "resources/dialog_template.h"

namespace {

// Counts the paint events of one widget.
class PAINT_COUNTER : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

MAIN_WINDOW_VIEW* view = nullptr;

// Runs a command of the window, then processes events until the widget
// that the command changed has painted itself.
void command_and_paint(int id, QWidget& changed) {
  PAINT_COUNTER counter;
  changed.installEventFilter(&counter);
  view->command(id);
  while (counter.paints == 0) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  changed.removeEventFilter(&counter);
}

int digit_command(char digit) {
  switch (digit) {
    case '0':
      return control_id::digit_0;
    case '1':
      return control_id::digit_1;
    case '.':
      return control_id::point;
    default:
      return control_id::digit_2 + (digit - '2');
  }
}

void type(std::string_view number) {
  for (char c : number) view->command(digit_command(c));
}

void digit(benchmark::State& state) {
  QLineEdit& input = *view->input_line_widget();
  view->command(control_id::reset);
  for (auto _ : state) {
    command_and_paint(control_id::digit_2 + 5, input);
    if (view->application().main_window.input_line().size() >= 12) {
      state.PauseTiming();
      command_and_paint(control_id::reset, input);
      state.ResumeTiming();
    }
  }
}

// A typed key through the window's key filter, as the keyboard sends it, on
// an input line of a given length: below the limit the digit is appended and
// the input line repaints; at the limit the key is refused with a beep and
// nothing repaints, so the press alone is timed.
void typed_key_at_length(benchmark::State& state) {
  QLineEdit& input = *view->input_line_widget();
  const auto length = static_cast<std::size_t>(state.range(0));
  const QString line(static_cast<qsizetype>(length), u'9');
  const bool refused = length >= longest_input_line;
  for (auto _ : state) {
    state.PauseTiming();
    view->command(control_id::reset);
    if (length > 0) view->paste(line);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    PAINT_COUNTER counter;
    input.installEventFilter(&counter);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier,
                    QStringLiteral("7"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier,
                      QStringLiteral("7"));
    QCoreApplication::sendEvent(view->windowHandle(), &press);
    QCoreApplication::sendEvent(view->windowHandle(), &release);
    while (!refused && counter.paints == 0) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    input.removeEventFilter(&counter);
  }
}

// ENTER at the first prompt of a BMI calculation: the prompt line is
// rewritten and the next one highlighted, so the whole log is rebuilt.
void guided_step(benchmark::State& state) {
  const int bmi = find_mode_by_slug("bmi-cm-kg")->menu_130_command;
  for (auto _ : state) {
    state.PauseTiming();
    view->command(bmi);
    type("175");
    QCoreApplication::processEvents();
    state.ResumeTiming();
    command_and_paint(control_id::enter, *view->log_widget()->viewport());
  }
}

// The last ENTER of a BMI calculation: the report replaces the log and the
// result fills the input line.
void guided_report(benchmark::State& state) {
  const int bmi = find_mode_by_slug("bmi-cm-kg")->menu_130_command;
  for (auto _ : state) {
    state.PauseTiming();
    view->command(bmi);
    type("175");
    view->command(control_id::enter);
    type("70");
    QCoreApplication::processEvents();
    state.ResumeTiming();
    command_and_paint(control_id::enter, *view->log_widget()->viewport());
  }
}

// The whole window painted at once, as when it is first shown.
void whole_window(benchmark::State& state) {
  for (auto _ : state) view->repaint();
}

constexpr std::array<BENCH_TARGET, 1> targets = {{{"redraw/", 1e6}}};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication application(argc, argv);
  MAIN_WINDOW_VIEW window("https://pages.test/",
                          [](const QUrl&) { return true; });
  view = &window;
  window.show();
  while (window.windowHandle() == nullptr ||
         !window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  benchmark::RegisterBenchmark("redraw/digit", digit);
  benchmark::RegisterBenchmark("redraw/typed_key_at_length",
                               typed_key_at_length)
      ->Arg(0)
      ->Arg(32)
      ->Arg(static_cast<int>(longest_input_line) - 1)
      ->Arg(static_cast<int>(longest_input_line));
  benchmark::RegisterBenchmark("redraw/guided_step", guided_step);
  benchmark::RegisterBenchmark("redraw/guided_report", guided_report);
  benchmark::RegisterBenchmark("redraw/whole_window", whole_window);
  return run_benchmarks_with_summary(argc, argv, "redraw/digit", targets);
}

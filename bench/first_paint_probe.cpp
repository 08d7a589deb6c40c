// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt program by window_counts.sh (LD_PRELOAD), the same
// way into the window and into qt_floor: ends the program as soon as its
// first window has painted itself, so that what it spent until then can be
// counted: instructions under callgrind, and the minor page faults and CPU
// time, which it prints on standard error as
//   first paint: FAULTS minor faults, CPU_MS ms of CPU
// Nothing in the programs knows of it.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>

namespace {

class FIRST_PAINT_PROBE : public QObject {
 protected:
  // Sees every event of the application before its receiver; a window
  // paints itself while it handles its exposure.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose) return false;
    const auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || !window->isExposed()) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long cpu_us =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 +
        usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::fprintf(stderr, "first paint: %ld minor faults, %ld.%ld ms of CPU\n",
                 usage.ru_minflt, cpu_us / 1000, cpu_us % 1000 / 100);
    std::fflush(stderr);
    _exit(0);
  }
};

void install_probe() {
  QCoreApplication::instance()->installEventFilter(new FIRST_PAINT_PROBE);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_probe)

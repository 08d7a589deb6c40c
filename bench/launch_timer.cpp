// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs from outside, for startup.sh.
//
//   launch_timer run COUNT PROGRAM [ARGUMENT...]
//     runs the program COUNT times, one after the other, and prints the
//     median wall time of one run in microseconds.
//   launch_timer window TITLE SETTLE_MS PROGRAM [ARGUMENT...]
//     starts the program on $DISPLAY, waits until a top-level window with
//     that title is mapped, and prints the milliseconds from the start to the
//     mapping, the CPU milliseconds that the program's threads had used by
//     then, and, SETTLE_MS later (once the window has painted itself), the
//     program's resident memory in kilobytes (VmRSS). Ends the program.
//
// Without a window manager every top-level window is a child of the root
// window, so its MapNotify reaches a client that watches the root.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using CLOCK = std::chrono::steady_clock;

// Starts the program with its output thrown away, so that only the
// timer's numbers reach the caller.
pid_t start(char** arguments) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  pid_t pid = 0;
  const int error =
      posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    std::fprintf(stderr, "launch_timer: cannot start %s\n", arguments[0]);
    std::exit(2);
  }
  return pid;
}

long resident_kilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  }
  return -1;
}

int run(int count, char** arguments) {
  std::vector<double> microseconds;
  for (int i = 0; i < count; ++i) {
    const auto begin = CLOCK::now();
    const pid_t pid = start(arguments);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::chrono::duration<double, std::micro> took = CLOCK::now() - begin;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "launch_timer: %s failed\n", arguments[0]);
      return 1;
    }
    microseconds.push_back(took.count());
  }
  std::sort(microseconds.begin(), microseconds.end());
  std::printf("%.0f\n", microseconds[microseconds.size() / 2]);
  return 0;
}

// CPU time of all the program's threads so far, from the scheduler's
// statistics (nanoseconds on the CPU, the first field of each schedstat).
double cpu_milliseconds(pid_t pid) {
  double nanoseconds = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double on_cpu = 0;
    if (schedstat >> on_cpu) nanoseconds += on_cpu;
  }
  return nanoseconds / 1e6;
}

// Minor page faults of the whole process so far: the tenth field of
// /proc/PID/stat, after the command name in brackets. A count that a busy
// machine does not change, unlike the milliseconds.
long minor_faults(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)),
                   std::istreambuf_iterator<char>());
  const std::size_t name_end = text.rfind(')');
  if (name_end == std::string::npos) return -1;
  std::istringstream fields(text.substr(name_end + 2));
  std::string field;
  // state ppid pgrp session tty_nr tpgid flags minflt: the eighth after ")".
  for (int i = 0; i < 8 && (fields >> field); ++i) {
  }
  return std::stol(field);
}

bool has_title(Display* display, Window window, std::string_view title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool same = title == name;
  XFree(name);
  return same;
}

int time_window(std::string_view title, int settle_ms, char** arguments) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "launch_timer: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto begin = CLOCK::now();
  const pid_t pid = start(arguments);
  double mapped_ms = -1;
  double cpu_ms = -1;
  long faults = -1;
  while (mapped_ms < 0) {
    if (XPending(display) == 0) {
      pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
      if (poll(&descriptor, 1, 10000) <= 0) break;  // Nothing in ten seconds.
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify &&
        has_title(display, event.xmap.window, title)) {
      const std::chrono::duration<double, std::milli> took =
          CLOCK::now() - begin;
      mapped_ms = took.count();
      cpu_ms = cpu_milliseconds(pid);
      faults = minor_faults(pid);
    }
  }
  long resident = -1;
  if (mapped_ms >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    resident = resident_kilobytes(pid);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  if (mapped_ms < 0 || resident < 0) {
    std::fprintf(stderr, "launch_timer: no window \"%.*s\" was mapped\n",
                 static_cast<int>(title.size()), title.data());
    return 1;
  }
  std::printf("%.1f %ld %.1f %ld\n", mapped_ms, resident, cpu_ms, faults);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view usage =
      "usage: launch_timer run COUNT PROGRAM [ARGUMENT...]\n"
      "       launch_timer window TITLE SETTLE_MS PROGRAM [ARGUMENT...]\n";
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "run" && argc > 3) {
    return run(std::atoi(argv[2]), argv + 3);
  }
  if (command == "window" && argc > 4) {
    return time_window(argv[2], std::atoi(argv[3]), argv + 4);
  }
  std::fprintf(stderr, "%.*s", static_cast<int>(usage.size()), usage.data());
  return 2;
}

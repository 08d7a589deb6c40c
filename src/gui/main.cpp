// SPDX-License-Identifier: GPL-3.0-or-later
// quelm-medical-calculator: the desktop window of the calculator.
// With --screenshot FILE it saves a picture of the window at start and ends.
// --help and --version answer without a display; without one, the program
// says so and points to quelm-calc.
#include <QApplication>
#include <QCommandLineParser>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/application.h"
#include "build_info.h"
#include "gui/app_icon.h"
#include "gui/main_window_view.h"
#include "gui/window_lifetime.h"

namespace {

constexpr std::string_view program_name = "quelm-medical-calculator";

constexpr std::string_view help_text =
    R"(usage: quelm-medical-calculator [--screenshot FILE] [Qt options]
       quelm-medical-calculator --help | --version

The desktop window of QUELM MEDICAL CALCULATOR, a keypad calculator with
guided clinical calculations.

  --screenshot FILE  save a picture of the window at start to FILE (PNG)
                     and exit
  -h, --help         this text
  --version          the version and the licence

Qt's own options (-platform, -display, -style ...) are accepted too.
Without a display, quelm-calc runs the same calculations in a terminal.

Exit status: 0 done; 1 no window could be opened or the picture could not
be written; 2 an unknown option.
)";

// --help and --version, found before Qt starts, so that they need no display.
// Words after "--" are not options.
enum class EARLY_ANSWER { none, help, version };

EARLY_ANSWER early_answer(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") break;
    if (word == "--help" || word == "-h") return EARLY_ANSWER::help;
    if (word == "--version") return EARLY_ANSWER::version;
  }
  return EARLY_ANSWER::none;
}

// While Qt connects to the display, its messages are held back: when no
// display can be reached, Qt ends the program with advice meant for a broken
// installation, and the user is told what is really wrong instead.
bool starting = true;
QString first_held_message;
QtMessageHandler qt_message_handler = nullptr;

void message_while_starting(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (!starting) {
    qt_message_handler(type, context, message);
    return;
  }
  if (type == QtFatalMsg) {
    const bool no_display_set = qEnvironmentVariableIsEmpty("DISPLAY") &&
                                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    QString reason;
    const qsizetype quote = first_held_message.indexOf(u'"');
    if (first_held_message.startsWith(
            QStringLiteral("Could not find the Qt platform plugin")) &&
        quote >= 0) {
      // The platform asked for does not exist, display or not: name it and
      // those there are ("Available platform plugins are: ...").
      const QString plugin = first_held_message.mid(quote).section(u'"', 1, 1);
      const qsizetype available =
          message.indexOf(QStringLiteral("Available platform plugins are: "));
      reason =
          QStringLiteral("the platform plugin \"") + plugin +
          QStringLiteral("\" (QT_QPA_PLATFORM or -platform) was not found");
      if (available >= 0) {
        reason += QStringLiteral("; the plugins are ") +
                  message.mid(available + 32).section(u'\n', 0, 0);
        if (reason.endsWith(u'.')) reason.chop(1);
      }
    } else if (no_display_set) {
      reason = QStringLiteral("no display is set (DISPLAY is empty)");
    } else {
      reason = first_held_message.isEmpty() ? message.section(u'\n', 0, 0)
                                            : first_held_message;
    }
    std::fprintf(stderr,
                 "%s: cannot open a window: %s.\n"
                 "Without a display, the terminal calculator quelm-calc runs "
                 "the same calculations (quelm-calc --help).\n",
                 program_name.data(), qUtf8Printable(reason));
    std::_Exit(1);
  }
  if (first_held_message.isEmpty()) first_held_message = message;
}

}  // namespace

int main(int argc, char* argv[]) {
  switch (early_answer(argc, argv)) {
    case EARLY_ANSWER::help:
      std::fputs(help_text.data(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case EARLY_ANSWER::version:
      std::fputs(version_notice(program_name, build_info::version).c_str(),
                 stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case EARLY_ANSWER::none:
      break;
  }

  qt_message_handler = qInstallMessageHandler(message_while_starting);
  QApplication application(argc, argv);
  starting = false;
  if (!first_held_message.isEmpty())
    qWarning("%ls", qUtf16Printable(first_held_message));

  QApplication::setApplicationName(QString::fromUtf8(program_name));
  QApplication::setApplicationVersion(QString::fromUtf8(build_info::version));
  // The desktop entry that the program is installed with.
  QApplication::setDesktopFileName(
      QStringLiteral("org.quelm.MedicalCalculator"));

  // The calculator keeps nothing, so the end of a session never waits for
  // it, and it is not restarted with the next session.
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   &application, [](QSessionManager&) {});
  QObject::connect(&application, &QGuiApplication::saveStateRequest,
                   &application, [](QSessionManager& manager) {
                     manager.setRestartHint(QSessionManager::RestartNever);
                   });

  QCommandLineParser parser;
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Save a picture of the window to <file> and exit."),
      QStringLiteral("file"));
  parser.addOption(screenshot);
  if (!parser.parse(QCoreApplication::arguments())) {
    QString error = parser.errorText();
    if (error.endsWith(u'.')) error.chop(1);
    std::fprintf(stderr, "%s: %s; %s --help lists the options\n",
                 program_name.data(), qUtf8Printable(error),
                 program_name.data());
    return 2;
  }

  MAIN_WINDOW_VIEW window(default_base_url(
      QCoreApplication::applicationDirPath().toStdString(), build_info::pages));
  set_app_icon_after_first_paint(window);
  window.show();
  if (parser.isSet(screenshot)) {
    QCoreApplication::processEvents();
    const QString file = parser.value(screenshot);
    if (!window.grab().save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", program_name.data(),
                   qUtf8Printable(file));
      return 1;
    }
    return 0;
  }
  WINDOW_DESTROY_WATCH destroy_watch(window);
  application.installNativeEventFilter(&destroy_watch);
  return application.exec();
}

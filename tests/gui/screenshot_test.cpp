// SPDX-License-Identifier: GPL-3.0-or-later
// The built program from its command line: --screenshot FILE saves a picture
// of its window and ends; --help and --version answer without a display;
// without one, the program says so and points to quelm-calc.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class SCREENSHOT_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void saves_the_window_as_png_and_exits();
  void reports_a_file_it_cannot_write();
  void answers_help_and_version_without_a_display_data();
  void answers_help_and_version_without_a_display();
  void without_a_display_says_so_and_suggests_quelm_calc();
  void a_missing_platform_plugin_is_named();

 private:
  struct OUTCOME {
    int status;
    QString out;
    QString err;
  };
  // Runs the program as a desktop without a display would start it.
  // platform, when given, is set as QT_QPA_PLATFORM.
  static OUTCOME run_without_display(const QStringList& arguments,
                                     const QString& platform = {});
  // Runs the program (its path comes from the test's environment) and
  // returns its exit code, or -1 if it did not end normally.
  static int run(const QStringList& arguments);
};

int SCREENSHOT_TEST::run(const QStringList& arguments) {
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(qEnvironmentVariable("QUELM_WINDOW_PROGRAM"), arguments);
  if (!program.waitForFinished(120000) ||
      program.exitStatus() != QProcess::NormalExit) {
    return -1;
  }
  return program.exitCode();
}

void SCREENSHOT_TEST::saves_the_window_as_png_and_exits() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString file = folder.filePath(u"window.png"_s);
  QCOMPARE(run({u"--screenshot"_s, file}), 0);
  const QImage picture(file, "PNG");
  QVERIFY(!picture.isNull());
  // The template's area and the menu bar above it.
  QCOMPARE(picture.width(), 483);
  QVERIFY(picture.height() > 512);
  // The input line is white paper.
  QCOMPARE(picture.pixelColor(240, picture.height() - 512 + 20),
           QColor(Qt::white));
}

void SCREENSHOT_TEST::reports_a_file_it_cannot_write() {
  QTemporaryDir folder;
  QCOMPARE(run({u"--screenshot"_s, folder.filePath(u"missing/window.png"_s)}),
           1);
}

SCREENSHOT_TEST::OUTCOME SCREENSHOT_TEST::run_without_display(
    const QStringList& arguments, const QString& platform) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name :
       {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}) {
    environment.remove(name);
  }
  if (!platform.isEmpty()) environment.insert(u"QT_QPA_PLATFORM"_s, platform);
  program.setProcessEnvironment(environment);
  program.start(qEnvironmentVariable("QUELM_WINDOW_PROGRAM"), arguments);
  if (!program.waitForFinished(120000) ||
      program.exitStatus() != QProcess::NormalExit) {
    return {-1, {}, {}};
  }
  return {program.exitCode(),
          QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

void SCREENSHOT_TEST::answers_help_and_version_without_a_display_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("first_words");
  QTest::newRow("help") << u"--help"_s << u"usage: quelm-medical-calculator"_s;
  QTest::newRow("version")
      << u"--version"_s
      << u"quelm-medical-calculator (QUELM MEDICAL CALCULATOR) "_s;
}

void SCREENSHOT_TEST::answers_help_and_version_without_a_display() {
  QFETCH(QString, option);
  QFETCH(QString, first_words);
  const OUTCOME outcome = run_without_display({option});
  QCOMPARE(outcome.status, 0);
  QVERIFY2(outcome.out.startsWith(first_words), qPrintable(outcome.out));
  QCOMPARE(outcome.err, QString());
}

void SCREENSHOT_TEST::without_a_display_says_so_and_suggests_quelm_calc() {
  const OUTCOME outcome = run_without_display({});
  // Exit 1 with a message of its own, not Qt's abort and its advice to
  // reinstall.
  QCOMPARE(outcome.status, 1);
  QCOMPARE(outcome.err,
           u"quelm-medical-calculator: cannot open a window: no display is set "
           "(DISPLAY is empty).\nWithout a display, the terminal calculator "
           "quelm-calc runs the same calculations (quelm-calc --help).\n"_s);
}

// Without a display and with a platform that does not exist, the plugin is
// what is missing: "no display is set" would send the user the wrong way.
void SCREENSHOT_TEST::a_missing_platform_plugin_is_named() {
  const OUTCOME outcome = run_without_display({}, u"nonexistent"_s);
  QCOMPARE(outcome.status, 1);
  QVERIFY2(outcome.err.startsWith(
               u"quelm-medical-calculator: cannot open a window: the platform "
               "plugin \"nonexistent\" (QT_QPA_PLATFORM or -platform) was "
               "not found; the plugins are "_s),
           qPrintable(outcome.err));
  QVERIFY2(outcome.err.contains(u"offscreen"_s), qPrintable(outcome.err));
  QVERIFY2(!outcome.err.contains(u"no display"_s), qPrintable(outcome.err));
}

QTEST_MAIN(SCREENSHOT_TEST)
#include "screenshot_test.moc"

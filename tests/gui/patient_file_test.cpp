// SPDX-License-Identifier: GPL-3.0-or-later
// A patient's FHIR file in the real window: FILE > Open Patient Data
// (FHIR)... shows a file dialog, the file chosen is read, and a CKD-EPI
// 2021 calculation completes with ENTER alone; a file that cannot be read
// says so.
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>

#include <memory>

#include "gui/main_window_view.h"
#include "guided/mode_table.h"
#include "input/action_table.h"
#include "window_test_support.h"

namespace {

const QString fixture = QStringLiteral(QUELM_RECORD_FIXTURES) +
                        QStringLiteral("/patient_bundle.json");

// Chooses a file in the first file dialog that opens while it lives.
class FILE_CHOOSER : public QObject {
 public:
  explicit FILE_CHOOSER(QString path) : path_(std::move(path)) {
    connect(&timer_, &QTimer::timeout, this, &FILE_CHOOSER::poll);
    timer_.start(10);
  }
  bool chose = false;

 private:
  void poll() {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || chose) return;
    chose = true;
    dialog->selectFile(path_);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  }
  QString path_;
  QTimer timer_;
};

}  // namespace

class PATIENT_FILE_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    view = std::make_unique<MAIN_WINDOW_VIEW>(
        "https://quelm.invalid/", [](const QUrl&) { return false; });
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
  }
  void cleanup() { view.reset(); }

  void a_file_chosen_from_the_menu_fills_a_calculation() {
    MESSAGE_BOX_ANSWERER answerer;
    FILE_CHOOSER chooser(fixture);
    choose(command_id::open_patient_data);
    QTRY_VERIFY(chooser.chose);
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].contains(
        QStringLiteral("Patient/p1, born 1960-03-15, male")));
    choose(required_mode("egfr-ckd-epi-2021-mgdl").menu_130_command);
    QCOMPARE(view->input_line_widget()->text(), QStringLiteral("66"));
    QVERIFY(view->log_widget()->toPlainText().contains(
        QStringLiteral("1.Age (Years) - from the record: Patient/p1")));
    type_keys(view->windowHandle(), QStringLiteral("Enter Enter Enter"));
    QCOMPARE(view->input_line_widget()->text(), QStringLiteral("66.6953"));
    QVERIFY(view->log_widget()->toPlainText().contains(QStringLiteral(
        "From the record : Serum creatinine = Observation/cr-new")));
    QCOMPARE(answerer.texts.size(), 1);
  }

  void a_file_that_cannot_be_read_says_so() {
    MESSAGE_BOX_ANSWERER answerer;
    view->open_patient_file(QStringLiteral("/nonexistent/patient.json"));
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].startsWith(QStringLiteral(
        "The patient data was not opened: /nonexistent/patient.json cannot "
        "be read")));
    QVERIFY(!view->application().main_window.patient_data());
  }

 private:
  void choose(int command) {
    QAction* action = find_action(view->menu_bar()->actions(), command);
    QVERIFY(action != nullptr);
    action->trigger();
  }

  std::unique_ptr<MAIN_WINDOW_VIEW> view;
};

QTEST_MAIN(PATIENT_FILE_TEST)
#include "patient_file_test.moc"

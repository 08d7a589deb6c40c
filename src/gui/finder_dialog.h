// SPDX-License-Identifier: GPL-3.0-or-later
// "Find Calculation...": a line to type words into and the calculations that
// answer them (the core's rule), narrowed as the user types. Up and Down
// move the choice, Enter or a double click starts it, Escape closes. The
// count and the chosen item are said by the window's announcer. The dialog
// only chooses: the window starts the calculation by its menu command.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

using ANNOUNCE = std::function<void(const QString&)>;

class FINDER_DIALOG : public QDialog {
  Q_OBJECT

 public:
  FINDER_DIALOG(QWidget* parent, ANNOUNCE announce);

  // The menu command of the chosen calculation after the dialog was
  // accepted; 0 when none was chosen.
  int chosen_command() const { return chosen_command_; }
  QLineEdit* query_line() const { return query_; }
  QListWidget* list() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void narrow(const QString& query);
  void choose();
  void say_current();

  ANNOUNCE announce_;
  QLineEdit* query_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* count_ = nullptr;
  int chosen_command_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells screen readers beyond Qt's defaults: the window as a
// frame, the input line as an editable single-line text with its value, and
// the announcer, which says
// the core's announcements (the prompt that waits, a result with its
// cautions) whatever has the focus.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

// A read-only line edit whose accessible interface says so.
QLineEdit* new_read_only_line(QWidget* parent);

// An object that screen readers hear and eyes do not see: a notification
// (AT-SPI role "notification") whose name is the last announcement. Each
// announcement shows it afresh, and a screen reader speaks a notification
// that is shown wherever the focus is. (Qt 6.4 has no announcement event of
// its own.)
class ANNOUNCER : public QWidget {
  Q_OBJECT

 public:
  explicit ANNOUNCER(QWidget* parent);
  void say(const QString& text);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// A ring around the control of the client area that has the keyboard focus:
// 2 px in the focus colour, drawn over the control's edge. The style marks
// the focused log with nothing and a button with a 1 px dotted line; the ring
// makes the focus plain to see on every control. It takes no clicks and no
// focus, and shows nothing while the focus is elsewhere.
#pragma once

#include <QWidget>

class FOCUS_RING : public QWidget {
  Q_OBJECT

 public:
  // The ring follows the focus among the direct children of area.
  explicit FOCUS_RING(QWidget* area);

  // Dark blue, 5.5:1 against the window's grey and 6.4:1 against the white of
  // the log and the input line (at least 3:1 asks WCAG 2.2 of a focus
  // indicator).
  static constexpr QRgb colour = qRgb(0x0B, 0x57, 0xD0);
  static constexpr int width = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow(QWidget* focused);
};

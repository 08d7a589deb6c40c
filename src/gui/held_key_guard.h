// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a key held down from flashing a message box open and closed. When a
// key opens a box (ENTER on a refused entry) and stays down, its next repeat
// would press the box's OK, the window would get the key back and the box
// would open again, over and over. The guard eats repeated presses on the
// box, and after the box is closed by a key it ignores that key's repeats on
// the window until the key is pressed afresh. Taps are never affected.
#pragma once

#include <QHash>
#include <QObject>

#include <optional>

class QKeyEvent;
class QMessageBox;

class HELD_KEY_GUARD : public QObject {
  Q_OBJECT

 public:
  // For every key event of the main window: true when a press is a repeat
  // of the key that closed the last message box, and must be ignored.
  bool ignore_on_window(const QKeyEvent& event);

  // Runs the box modally, with its repeated presses eaten.
  void exec_message_box(QMessageBox& box);

 protected:
  // Watches the box's window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether a press repeats a held key. X11 sends each repeat as a release
  // and a press with the same time stamp, and Qt misses the flag on the pair
  // that straddles the switch to the box; equal time stamps still show it.
  // Releases are recorded here. The time stamp rule holds for events that
  // come from the X server itself: spontaneous, with a scan code and a time
  // stamp. While a screen reader listens to keystrokes, Qt holds every key
  // back until the reader lets it pass and then posts a copy without a time
  // stamp (0 for every key), so equal time stamps there mean nothing and
  // only the copy's repeat flag tells.
  bool is_repeat(const QKeyEvent& event);

  QHash<quint64, quint64> last_release_;  // Per key: time stamp.
  std::optional<quint64> fresh_press_on_box_;
  std::optional<quint64> blocked_key_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/held_key_guard.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>

namespace {

// A physical key: its scan code where the platform gives one, else its Qt
// key (kept apart from scan codes by the high bit).
quint64 key_identity(const QKeyEvent& event) {
  if (event.nativeScanCode() != 0) return event.nativeScanCode();
  return (quint64{1} << 32) | static_cast<quint32>(event.key());
}

}  // namespace

bool HELD_KEY_GUARD::is_repeat(const QKeyEvent& event) {
  const quint64 key = key_identity(event);
  const bool from_x_server = event.spontaneous() &&
                             event.nativeScanCode() != 0 &&
                             event.timestamp() != 0;
  if (event.type() == QEvent::KeyRelease) {
    if (from_x_server) last_release_.insert(key, event.timestamp());
    return event.isAutoRepeat();
  }
  return event.isAutoRepeat() ||
         (from_x_server && last_release_.contains(key) &&
          last_release_.value(key) == event.timestamp());
}

bool HELD_KEY_GUARD::ignore_on_window(const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) {
    return false;
  }
  const bool repeat = is_repeat(event);
  if (event.type() != QEvent::KeyPress || !blocked_key_) return false;
  if (*blocked_key_ != key_identity(event)) return false;
  if (repeat) return true;
  blocked_key_.reset();  // Pressed afresh: the key acts again.
  return false;
}

void HELD_KEY_GUARD::exec_message_box(QMessageBox& box) {
  box.winId();  // The box's window must exist to be watched.
  box.windowHandle()->installEventFilter(this);
  fresh_press_on_box_.reset();
  box.exec();
  blocked_key_ = fresh_press_on_box_;
}

bool HELD_KEY_GUARD::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress &&
      event->type() != QEvent::KeyRelease) {
    return QObject::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool repeat = is_repeat(key);
  if (event->type() == QEvent::KeyPress) {
    if (repeat) return true;
    fresh_press_on_box_ = key_identity(key);
  }
  return false;
}

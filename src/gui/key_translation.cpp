// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/key_translation.h"

#include <QKeyEvent>

#include "input/keyboard_map.h"

namespace {

// X11 reports Ctrl+Break as key 0 with the keysym XK_Break; Qt has no key for
// it.
constexpr quint32 x11_break_keysym = 0xff6b;
// X11 key codes of the main keyboard's digit row: "1" is 10, ... "9" is 18,
// "0" is 19, whatever the layout and the modifiers.
constexpr quint32 x11_keycode_1 = 10;
constexpr quint32 x11_keycode_0 = 19;

bool is_digit_key(int key) {
  return key >= Qt::Key_0 && key <= Qt::Key_9;
}

// Keys with the keypad modifier. With Num Lock off the keypad sends
// navigation keys, reported as virtual keys: its 1 is End
// (RESET) and its decimal key is Delete (BACK). The keypad's operators and its
// other navigation keys are not mapped.
std::optional<int> keypad_key(int key) {
  if (is_digit_key(key)) return virtual_key::numpad_0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Period:
    case Qt::Key_Comma:  // Layouts whose keypad decimal key is a comma.
      return virtual_key::decimal;
    case Qt::Key_Delete:
      return virtual_key::delete_key;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      return virtual_key::return_key;
    case Qt::Key_End:
      return virtual_key::end;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> virtual_key_of(const QKeyEvent& event,
                                  SCAN_CODES scan_codes) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const int key = event.key();
  // With Alt held (and not Ctrl, as AltGr is) keys are system keys, which the
  // keyboard map never examines.
  if (modifiers.testFlag(Qt::AltModifier) &&
      !modifiers.testFlag(Qt::ControlModifier)) {
    return std::nullopt;
  }
  if (event.nativeVirtualKey() == x11_break_keysym ||
      (modifiers.testFlag(Qt::ControlModifier) &&
       (key == Qt::Key_Pause || key == Qt::Key_Cancel))) {
    return virtual_key::cancel;
  }
  if (modifiers.testFlag(Qt::KeypadModifier)) return keypad_key(key);
  // The map looks at the physical key alone, so Shift or Ctrl held with a
  // digit key still gives the digit. With Shift the key and its text are the
  // shifted symbol; only the X11 key code still tells the digit.
  const quint32 scan_code = event.nativeScanCode();
  if (scan_codes == SCAN_CODES::x11_keycodes && scan_code >= x11_keycode_1 &&
      scan_code <= x11_keycode_0) {
    return virtual_key::digit_0 + static_cast<int>((scan_code - 9) % 10);
  }
  if (is_digit_key(key)) return virtual_key::digit_0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Backspace:
      return virtual_key::back;
    case Qt::Key_Delete:
      return virtual_key::delete_key;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return virtual_key::return_key;
    case Qt::Key_Escape:
      return virtual_key::escape;
    case Qt::Key_End:
      return virtual_key::end;
    case Qt::Key_Period:
      return virtual_key::period;  // Decided by its text.
    case Qt::Key_Z:
      return virtual_key::z;  // Its text "z" decides; Ctrl+Z is the undo.
    default:
      return std::nullopt;
  }
}

std::optional<KEY_INPUT> key_input_of(const QKeyEvent& event,
                                      SCAN_CODES scan_codes) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers.testFlag(Qt::AltModifier) &&
      !modifiers.testFlag(Qt::ControlModifier)) {
    return std::nullopt;
  }
  const bool shortcut = modifiers.testFlag(Qt::ControlModifier) &&
                        !modifiers.testFlag(Qt::AltModifier);
  return KEY_INPUT{virtual_key_of(event, scan_codes).value_or(0),
                   shortcut ? std::string() : event.text().toStdString()};
}

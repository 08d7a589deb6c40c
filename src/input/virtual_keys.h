// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual-key codes of the keyboard map, as named constants. The desktop
// window and the browser page translate their keys into these codes.
#pragma once

namespace virtual_key {
inline constexpr int cancel = 3;  // Ctrl+Break.
inline constexpr int back = 8;
inline constexpr int tab = 9;
inline constexpr int return_key = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int end = 35;
inline constexpr int delete_key = 46;
inline constexpr int digit_0 = 48;   // "0" to "9": 48 to 57.
inline constexpr int numpad_0 = 96;  // Keypad 0 to 9: 96 to 105.
inline constexpr int z = 90;         // Ctrl+Z: the undo.
inline constexpr int decimal = 110;  // The keypad's decimal point.
inline constexpr int period = 190;   // The main keyboard's period.
}  // namespace virtual_key

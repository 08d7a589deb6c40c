// SPDX-License-Identifier: GPL-3.0-or-later
// The product's icon (a calculator with a medical cross) at the sizes that
// desktops ask for, compiled into the program.
#pragma once

#include <QIcon>

class QWidget;

QIcon app_icon();

// Gives the application its icon once the window has painted itself for the
// first time: the window manager takes a new icon at any time, and decoding
// the pictures before then would only delay the window.
void set_app_icon_after_first_paint(QWidget& window);

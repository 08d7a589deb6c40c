// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser page draws its window from: the dialog template with its
// fonts, both menus and the caption, as one JSON text. The page is built
// with it inside, so that it can draw the window while the core is still
// being compiled; it holds no state of a calculator.
#pragma once

#include <string>

std::string interface_json();

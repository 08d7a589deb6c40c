// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 101, the main window, as data: its size in dialog units,
// caption, dialog font and every control in template order (which is also
// the tab order). A push button takes its control id and label from its
// action's row. The desktop window draws itself from this table.
#pragma once

#include <span>
#include <string_view>

#include "input/action_table.h"

enum class CONTROL_KIND { output_log, input_line, push_button };

struct DIALOG_CONTROL {
  int id;
  CONTROL_KIND kind;
  std::string_view text;
  int x, y, width, height;  // Dialog units.
  std::string_view
      accessible_name;  // For screen readers and voice control: the
                        // visible text first, then what the control does.
};

struct DIALOG_TEMPLATE {
  int width, height;  // Dialog units.
  std::string_view caption;
  int font_points;  // Of the dialog font, which sets the dialog units.
  std::span<const DIALOG_CONTROL> controls;
};

const DIALOG_TEMPLATE& main_window_template();

// The fonts that the window gives its controls, in tenths of a point.
struct WINDOW_FONTS {
  std::string_view face = "Arial";
  int input_line_tenths = 151;
  int output_log_tenths = 101;
  int button_tenths = 111;
};
inline constexpr WINDOW_FONTS window_fonts{};

// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units turned into pixels: from the
// dialog font's average character width and its height. Controls of the
// window template are placed with these; nothing here knows the template.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

struct DIALOG_BASE_UNITS {
  int horizontal;  // Pixels per four horizontal dialog units.
  int vertical;    // Pixels per eight vertical dialog units.

  int to_pixels_x(int dialog_units) const;
  int to_pixels_y(int dialog_units) const;
  QSize to_pixels(QSize dialog_units) const;
  // Position and size are converted each on its own, as a dialog
  // manager does, so two neighbours may overlap by a pixel.
  QRect to_pixels(QRect dialog_units) const;
};

// The base units of a dialog font: horizontally the average width of the 52
// Latin letters, halved and rounded up in integer arithmetic; vertically the
// font's ascent and descent each rounded up to whole pixels, which is the
// character height the dialog units are defined by (13 pixels for Arial
// 8 point at 96 dots per inch, where Qt's own height() says 12).
// Measured on the device where the controls are drawn (the window, at its
// screen's font DPI), or at the application's default DPI without one.
DIALOG_BASE_UNITS dialog_base_units(const QFont& dialog_font,
                                    QPaintDevice* device = nullptr);

// Base units known without loading the dialog font, where they are exactly
// what dialog_base_units measures: Arial, and its metric twin Liberation
// Sans, at 8 point on a device of 96 dots per inch (11 pixels) have 6 and 13
// whatever the hinting (the template's 483 x 512 pixels). face is the family
// that the dialog font's family resolves to, as a font of that family which
// is drawn anyway shows it (QFontInfo). Any other face, size or DPI (large
// text as a logical DPI of 144 or 192) has none: its base units are
// measured. A device pixel ratio (QT_SCALE_FACTOR, or QT_FONT_DPI on X11)
// scales the whole window and leaves the logical 96 DPI, and these, as they
// are.
std::optional<DIALOG_BASE_UNITS> known_base_units(const QString& face,
                                                  double points,
                                                  double dots_per_inch);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialog_units.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>

namespace {

// The dialog font at its default size: 8 point at 96 dots per inch.
constexpr double known_points = 8;
constexpr double known_dots_per_inch = 96;
constexpr DIALOG_BASE_UNITS arial_8_point{6, 13};

// MulDiv: the exact quotient rounded to nearest.
int scaled(int dialog_units, int base, int divisor) {
  return static_cast<int>(
      std::lround(static_cast<double>(dialog_units) * base / divisor));
}

}  // namespace

int DIALOG_BASE_UNITS::to_pixels_x(int dialog_units) const {
  return scaled(dialog_units, horizontal, 4);
}

int DIALOG_BASE_UNITS::to_pixels_y(int dialog_units) const {
  return scaled(dialog_units, vertical, 8);
}

QSize DIALOG_BASE_UNITS::to_pixels(QSize dialog_units) const {
  return {to_pixels_x(dialog_units.width()),
          to_pixels_y(dialog_units.height())};
}

QRect DIALOG_BASE_UNITS::to_pixels(QRect dialog_units) const {
  return {to_pixels_x(dialog_units.x()), to_pixels_y(dialog_units.y()),
          to_pixels_x(dialog_units.width()),
          to_pixels_y(dialog_units.height())};
}

DIALOG_BASE_UNITS dialog_base_units(const QFont& dialog_font,
                                    QPaintDevice* device) {
  const QFontMetrics metrics(dialog_font, device);
  const int alphabet_width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  const QFontMetricsF exact(dialog_font, device);
  const double height = std::ceil(exact.ascent()) + std::ceil(exact.descent());
  return {(alphabet_width / 26 + 1) / 2, static_cast<int>(height)};
}

std::optional<DIALOG_BASE_UNITS> known_base_units(const QString& face,
                                                  double points,
                                                  double dots_per_inch) {
  const bool arial_metrics = face == QStringLiteral("Arial") ||
                             face == QStringLiteral("Liberation Sans");
  if (!arial_metrics || points != known_points ||
      dots_per_inch != known_dots_per_inch) {
    return std::nullopt;
  }
  return arial_8_point;
}

/*
 * Colour helpers. They turn real-valued components into channels, pick from a fixed 16-colour
 * palette, and read desktop colours from the application palette each time they are called, so
 * palette changes are reflected.
 */
#include "ui/color.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

// For example, 127.5 rounds to 128 and 128.5 also to 128, while -3 gives 0 and 300.7 gives 255.
int vbChannel(double v) {
  const double r = std::nearbyint(v); // the default rounding mode is to-nearest-even
  return static_cast<int>(std::clamp(r, 0.0, 255.0));
}

QColor vbColor(double r, double g, double b) {
  return QColor(vbChannel(r), vbChannel(g), vbChannel(b));
}

QColor qbColor(int index) {
  static const std::array<QRgb, 16> palette = {
      qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
      qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
      qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
  // Out-of-range indexes are clamped: -1 gives black and 20 gives white.
  return QColor(palette[static_cast<size_t>(std::clamp(index, 0, 15))]);
}

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor highlight3D() { return QApplication::palette().color(QPalette::Light); }

// Read from the palette's Midlight role.
QColor scrollBarColor() { return QApplication::palette().color(QPalette::Midlight); }

} // namespace ui

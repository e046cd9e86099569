#pragma once
#include <QColor>

namespace ui {

// A colour component computed from a real number: nearest integer, halves to
// the even neighbour, and clamped to 0..255.
int vbChannel(double v);
QColor vbColor(double r, double g, double b);
inline QColor vbRGB(int r, int g, int b) { return QColor(r, g, b); }

// The standard 16-colour palette (0 black ... 15 white).
QColor qbColor(int index);

// Desktop system colours, read from the current palette.
QColor buttonFace();
QColor highlight3D();

inline const QColor kDarkRed = QColor(64, 0, 0);
inline const QColor kRed = QColor(128, 0, 0);
inline const QColor kLightText = QColor(248, 235, 235);
inline const QColor kNavy = QColor(0, 0, 64);

} // namespace ui

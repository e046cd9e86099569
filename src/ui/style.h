#pragma once
// The program's widget style.

class QStyle;

namespace ui {

// Fusion, with the frames of boxes and lists drawn in whole device pixels:
// at a fractional scale its one-pixel outline falls between device pixels and
// loses a side or two, depending on where the box sits.
QStyle *makeStyle();

} // namespace ui

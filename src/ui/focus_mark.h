#pragma once
// How a person sees where the keyboard focus is.

class QPainter;
class QRect;
class QWidget;

namespace ui {

// Every focusable control of the program shows where the keyboard focus is:
// a dotted rectangle inside it, in light and dark dots so it shows on light
// and dark faces alike; round a box of several lines, along its edge.
// Single-line text boxes show their caret instead.
void installFocusMark(QWidget *controlWidget);
// A widget with this property set is marked at its edge (a stand-in over a
// label's text).
inline constexpr char kMarkAtEdge[] = "markAtEdge";

// The mark itself, drawn round `mark` (its outer pixels).
void paintFocusMark(QPainter &p, const QRect &mark);

} // namespace ui

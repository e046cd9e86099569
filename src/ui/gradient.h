#pragma once

namespace ui {

class PictureBox;

// Bottom-up strip: red from 65, green from 4, each twip line first adds 0.28
// and 0.19; drawn in RGB(red, green, green).
void PaintStripGradient(PictureBox &p);

// Top-down bar: v from `start`, each twip line first adds `step`; drawn in
// RGB(v, v/2, v/2).
void PaintBarGradient(PictureBox &p, double start, double step);

// The same gradients drawn one line per twip, as the slow reference the fast
// painters are checked against.
void PaintStripGradientEveryLine(PictureBox &p);
void PaintBarGradientEveryLine(PictureBox &p, double start, double step);

} // namespace ui

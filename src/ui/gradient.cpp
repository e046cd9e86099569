#include "ui/gradient.h"

#include "ui/color.h"
#include "ui/controls.h"

#include <cmath>

namespace ui {

// A twip line lands on pixel row floor(y / kTwipsPerPixel) and the last line
// drawn into a row decides its colour, so each row is painted once with that
// colour.

void PaintStripGradient(PictureBox &p) {
  const int h = static_cast<int>(p.height());
  const int rows = p.imageSize().height();
  double red = 65, green = 4;
  int lastRow = -1;
  for (int y = h; y >= 0; --y) {
    red += 0.28;
    green += 0.19;
    const int row = y / kTwipsPerPixel;
    // Bottom-up: the next line of the same row overwrites, so only the top-most
    // twip of each row (y % kTwipsPerPixel == 0, or y == 0) is kept.
    if (y % kTwipsPerPixel == 0 && row < rows && row != lastRow) {
      p.fillRow(row, vbColor(red, green, green));
      lastRow = row;
    }
  }
  p.refresh();
}

void PaintBarGradient(PictureBox &p, double start, double step) {
  const int h = static_cast<int>(p.height());
  const int rows = p.imageSize().height();
  double v = start;
  for (int y = 0; y <= h; ++y) {
    v += step;
    const int row = y / kTwipsPerPixel;
    // Top-down: the bottom-most twip of a row is its last line.
    if ((y % kTwipsPerPixel == kTwipsPerPixel - 1 || y == h) && row < rows)
      p.fillRow(row, vbColor(v, v / 2, v / 2));
  }
  p.refresh();
}

void PaintStripGradientEveryLine(PictureBox &p) {
  double red = 65, green = 4;
  for (int y = static_cast<int>(p.height()); y >= 0; --y) {
    red += 0.28;
    green += 0.19;
    p.line(0, y, p.width(), y, vbColor(red, green, green));
  }
}

void PaintBarGradientEveryLine(PictureBox &p, double start, double step) {
  double v = start;
  for (int y = 0; y <= static_cast<int>(p.height()); ++y) {
    v += step;
    p.line(0, y, p.width(), y, vbColor(v, v / 2, v / 2));
  }
}

} // namespace ui

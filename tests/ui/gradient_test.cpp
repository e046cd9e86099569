/*
 * Tests the colour rules and the gradient painters on a picture box: vbChannel rounds halves to
 * even and clamps to 0..255, qbColor maps palette indexes, the strip and bar gradients give the
 * expected first and last pixel rows, and the painters that fill each pixel row once match the
 * painters that draw every twip line. Strip adds a helper that resizes Box before painting.
 */
#include "test_form.h"
#include "ui/color.h"
#include "ui/gradient.h"

#include <gtest/gtest.h>

namespace {

struct Strip : TestForm {
  void resizeBox(double w, double h) { Box->move(0, 0, w, h); }
};

QColor rowColour(const ui::PictureBox &p, int row) { return p.image().pixelColor(1, row); }

TEST(ColourRule, RoundsHalfToEvenAndClamps) {
  const struct {
    double in;
    int out;
  } cases[] = {{0.5, 0},     {1.5, 2},   {2.5, 2}, {65.28, 65}, {254.5, 254},
               {255.5, 255}, {300, 255}, {-3, 0},  {99.5, 100}};
  for (const auto &c : cases)
    EXPECT_EQ(ui::vbChannel(c.in), c.out) << c.in;
  EXPECT_EQ(ui::qbColor(4), QColor(128, 0, 0));
  EXPECT_EQ(ui::qbColor(9), QColor(0, 0, 255));
}

TEST(StripGradient, TopRowMatchesTheQuotedColours) {
  const struct {
    double height;
    QColor top;
  } cases[] = {{500, QColor(205, 99, 99)}, {460, QColor(194, 92, 92)}, {345, QColor(162, 70, 70)}};
  for (const auto &c : cases) {
    Strip f;
    f.load();
    f.resizeBox(2235, c.height);
    ui::PaintStripGradient(*f.Box);
    EXPECT_EQ(rowColour(*f.Box, 0), c.top) << c.height;
    // The bottom pixel row holds the line drawn at its top-most twip.
    const int last = f.Box->image().height() - 1;
    // steps counts the twips from the last row's top-most twip (last × 15) up to the box height,
    // inclusive, and feeds the linear rule whose start is 65 red and 4 green and blue.
    const int steps = static_cast<int>(c.height) - last * 15 + 1;
    EXPECT_EQ(rowColour(*f.Box, last),
              ui::vbColor(65 + 0.28 * steps, 4 + 0.19 * steps, 4 + 0.19 * steps))
        << c.height;
    f.unload();
  }
}

TEST(BarGradient, DividerRunsFromTopToBottomColour) {
  Strip f;
  f.load();
  f.resizeBox(50, 6120);
  ui::PaintBarGradient(*f.Box, 65, 0.03);
  // The top row ends with the line of its bottom-most twip (y = 14).
  EXPECT_EQ(rowColour(*f.Box, 0),
            ui::vbColor(65 + 0.03 * 15, (65 + 0.03 * 15) / 2, (65 + 0.03 * 15) / 2));
  // For 6120 twips: 65 + 0.03 × 6120 = 248.6 → 249 red, and half of it, 124.3 → 124, for green and
  // blue.
  EXPECT_EQ(rowColour(*f.Box, f.Box->image().height() - 1), QColor(249, 124, 124));
}

TEST(BarGradient, ClampsAbove255) {
  Strip f;
  f.load();
  f.resizeBox(60, 9000);
  ui::PaintBarGradient(*f.Box, 65, 0.03);
  // 65 + 0.03 × 9000 = 335, which clamps to 255.
  EXPECT_EQ(rowColour(*f.Box, f.Box->image().height() - 1).red(), 255);
}

// The fast painters fill each pixel row once; they must leave exactly the
// pixels that drawing every twip line leaves.
TEST(Gradients, RowCollapsedEqualsEveryLine) {
  // 1, 14, 15, 16 and 29 sit on either side of the 15-twip row boundaries, where a partial last
  // row is most likely to differ.
  const double heights[] = {345, 460, 500, 6120, 7050, 1, 14, 15, 16, 29};
  for (double h : heights) {
    Strip fast, slow;
    fast.load();
    slow.load();
    fast.resizeBox(840, h);
    slow.resizeBox(840, h);
    ui::PaintStripGradient(*fast.Box);
    ui::PaintStripGradientEveryLine(*slow.Box);
    EXPECT_EQ(fast.Box->image(), slow.Box->image()) << "strip " << h;
    ui::PaintBarGradient(*fast.Box, 12, 0.02);
    ui::PaintBarGradientEveryLine(*slow.Box, 12, 0.02);
    EXPECT_EQ(fast.Box->image(), slow.Box->image()) << "bar " << h;
  }
}

} // namespace

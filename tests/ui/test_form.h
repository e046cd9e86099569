/*
 * Declares a form for forms-layer tests whose design nests a solid blue borderless shape and an
 * image inside a white picture box, then adds a text box, two Cells labels given 3 and 10, and a
 * horizontal scroll bar.
 */
#pragma once
// A small window for exercising the forms layer.
#include "ui/form.h"

class TestForm : public ui::Form {
public:
  TestForm() : Form(QStringLiteral("TestForm")) {}
  ui::Ref<ui::PictureBox> Box{"Box"};
  ui::Ref<ui::Shape> Front{"Front"};
  ui::Ref<ui::Image> Back{"Back"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::ControlArray<ui::Label> Cells{"Cells"};
  ui::Ref<ui::ScrollBar> Bar{"Bar"};
  // Form_Load increments this, so a test can tell whether loading ran once, again or not at all.
  int loads = 0;
  int kept = 0; // a window-level variable

  void Form_Load() override { ++loads; }

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Test"), .clientWidth = 6000, .clientHeight = 4500};
  }
  void design() override {
    picture(Box, nullptr, {150, 150, 3000, 1500}, {.backColor = QColor(Qt::white)});
    // Listed first: in front.
    shape(Front, Box.get(), {0, 0, 1500, 1500}, {});
    Front->setFillStyle(ui::Shape::Fill::Solid);
    Front->setFillColor(QColor(0, 0, 255));
    Front->setBorderVisible(false);
    // Back spans 750 to 2250 twips across, so its left half lies beneath Front's right half, 750
    // to 1500.
    image(Back, Box.get(), {750, 0, 1500, 1500}, {.picture = QString()});
    textBox(Text1, nullptr, {150, 2000, 2000, 300}, {.text = QStringLiteral("design")});
    label(Cells, 3, nullptr, {150, 2500, 900, 255}, {.caption = QStringLiteral("three")});
    label(Cells, 10, nullptr, {1150, 2500, 900, 255}, {.caption = QStringLiteral("ten")});
    hScroll(Bar, nullptr, {150, 3000, 4500, 255});
  }
};

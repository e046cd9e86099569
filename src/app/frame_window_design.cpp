/*
 * Gives the frame its caption, client size and face colour, a hidden picture docked on top and a
 * dark red bottom bar carrying the record bar.
 */
#include "app/frame_window.h"

#include "ui/gradient.h"

ui::WindowProps MDIForm1::windowProps() const {
  return {.caption = QStringLiteral("Clinova Medical Software"),
          .clientWidth = 11880,
          .clientHeight = 7620,
          .backColor = ui::buttonFace()};
}

void MDIForm1::design() {
  picture(Picture1, nullptr, {0, 0, 11880, 7575}, {.visible = false});
  dockTop(*Picture1);
  picture(PictureButtom, nullptr, {0, 7160, 11880, 460}, {.backColor = ui::kDarkRed});
  // Its gradient, once painted, is painted again across the bar's new width.
  dockBottom(*PictureButtom, [this] {
    // An unpainted bar stays plain dark red until MDIForm_Activate first paints it.
    if (!PictureButtom->image().isNull())
      ui::PaintStripGradient(*PictureButtom);
  });
  designRecordBar(*this, PictureButtom.get());
}

void MDIForm1::buildMenus() { topMenu(QStringLiteral("File"), QString()); }

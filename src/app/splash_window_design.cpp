/*
 * Lays out the splash window. A light panel, Picture6, holds the red logo, the notice panel
 * Picture8 with the product, version and maker lines, and four red rule lines. A red Picture2 and
 * the dark bottom band with the title and icon lie directly on the window. Each position is in its
 * container's coordinates, or the window's when the parent is nullptr. The Timer1 created last
 * drives the hand-over that Timer1_Timer checks.
 */
#include "app/splash_window.h"

ui::WindowProps Form3::windowProps() const {
  return {.caption = QStringLiteral("Clinova Medical Software"),
          .clientWidth = 3930,
          .clientHeight = 5130,
          .backColor = ui::kDarkRed,
          .cursor = QStringLiteral("cursor-hand"),
          .centred = true};
}

void Form3::design() {
  // Shared base for the version and maker labels; each copy changes only what differs.
  const ui::Props notice{.font = ui::arialBold(),
                         .foreColor = ui::kRed,
                         .transparent = true,
                         .alignment = ui::Align::Center};
  picture(Picture6, nullptr, {135, 135, 3450, 4125}, {.backColor = ui::kLightText});
  picture(PicLogo, Picture6.get(), {940, 345, 1545, 1560},
          {.backColor = ui::kRed, .picture = QStringLiteral("logo")});
  picture(Picture8, Picture6.get(), {230, 2235, 2925, 1395}, {.backColor = ui::kLightText});
  textBox(TextAbout, 0, Picture8.get(), {75, 90, 2745, 300},
          {.text = QStringLiteral("Clinova Medical 2005"),
           .font = ui::arialBold(),
           .foreColor = ui::kLightText,
           .backColor = ui::kRed,
           .alignment = ui::Align::Center,
           // A notice, not a field: no focus frame or caret over the box.
           .focusable = false});
  ui::Props version = notice;
  version.caption = QStringLiteral(" V5.1");
  version.alignment = ui::Align::Left;
  // LabelAbout elements are made in place order 1, 0, 2, top to bottom; each is named by its
  // index, not by the order it was created.
  label(LabelAbout, 1, Picture8.get(), {1200, 420, 570, 210}, version);
  ui::Props maker = notice;
  maker.caption = QStringLiteral("Made by Tessaly Works. All rights reserved.");
  label(LabelAbout, 0, Picture8.get(), {75, 700, 2775, 600}, maker);
  maker.caption = QStringLiteral("www.tessalyworks.example");
  label(LabelAbout, 2, Picture8.get(), {75, 1110, 2775, 210}, maker);
  // Line1 indices do not follow position either: 0 lies at 120, then 3, 1 and 2 lie at 3735, 3855
  // and 3990.
  line(Line1, 0, Picture6.get(), 0, 120, 3420, 120, ui::kRed);
  line(Line1, 3, Picture6.get(), 0, 3735, 3435, 3735, ui::kRed);
  line(Line1, 1, Picture6.get(), 0, 3855, 3435, 3855, ui::kRed);
  line(Line1, 2, Picture6.get(), 0, 3990, 3435, 3990, ui::kRed);
  picture(Picture2, nullptr, {225, 255, 3555, 4185}, {.backColor = ui::kRed});
  picture(PictureButtonsBack, nullptr, {115, 4575, 3690, 500}, {.backColor = ui::kDarkRed});
  label(Label1, PictureButtonsBack.get(), {690, 150, 2980, 240},
        {.caption = QStringLiteral("Clinova Medical Software"),
         .font = ui::sansBold(),
         .foreColor = ui::kLightText,
         .transparent = true});
  image(Image1, PictureButtonsBack.get(), {0, 10, 480, 480},
        {.picture = QStringLiteral("program-icon")});
  // Timer1_Timer tests for three seconds on each tick, so the hand-over comes on the first tick at
  // or past that mark and can lag by up to one interval.
  timer(Timer1, 1000, true);
}

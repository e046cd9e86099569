/*
 * Builds the promotion window: a viewport holds the thumb, the track and the taller content they
 * scroll; the content holds the button strip and the logo panel with its about labels, and three
 * hidden logo frames lie outside.
 */
#include "promo/promotion_window.h"

#include "ui/accessibility.h"

ui::WindowProps Form38::windowProps() const {
  return {.caption = QStringLiteral("Tessaly Works 2000+"),
          .clientWidth = 4815,
          .clientHeight = 6075,
          .backColor = ui::kDarkRed,
          .icon = QStringLiteral("window-promotion")};
}

void Form38::design() {
  picture(Picture1, nullptr, {105, 90, 4620, 5880}, {.font = ui::sansBold()});
  // Inside the viewport the thumb lies in front of the track, and both in
  // front of the content, whose right edge runs under the track.
  button(Command1, Picture1.get(), {4200, 150, 360, 195},
         {.backColor = ui::kDarkRed,
          .toolTip = QString(),
          .hand = true,
          .accessibleName = QStringLiteral("Scroll")});
  // Drawn as a button, it works as the page's scroll bar.
  ui::setAccessibleRole(Command1->widget(), QAccessible::ScrollBar);
  picture(Picture4, Picture1.get(), {4320, 70, 160, 5685}, {.backColor = ui::kDarkRed});
  // Form_Load resets this height to fit the printed text, and ScrollContent moves it by the ratio
  // of its height to the viewport's.
  picture(Picture2, Picture1.get(), {120, 15, 4245, 6480},
          {.font = ui::sansBold(), .foreColor = ui::kRed});

  picture(Picture6, Picture2.get(), {15, 105, 3450, 3675}, {.backColor = ui::kLightText});
  picture(Picture8, Picture2.get(), {120, 225, 3525, 3705}, {.backColor = ui::kDarkRed});
  // Form_Load starts the printed text 50 twips below this strip: 4005 + 520 + 50 = 4575.
  picture(PictureButtonsBack, Picture2.get(), {0, 4005, 3630, 520}, {.backColor = ui::kDarkRed});
  image(Image1, PictureButtonsBack.get(), {0, 10, 480, 480},
        {.picture = QStringLiteral("window-promotion")});
  label(Label3, PictureButtonsBack.get(), {675, 150, 2760, 240},
        {.caption = QStringLiteral("Clinova Medical Software"),
         .font = ui::sansBold(),
         .foreColor = ui::kLightText,
         .transparent = true});

  // Holds "logo" only until the timer's first tick; from then on ShowLogoFrame gives it the
  // pictures of Picture7 frames 7 to 9.
  picture(PicLogo, Picture6.get(), {930, 255, 1545, 1560},
          {.backColor = ui::kRed, .picture = QStringLiteral("logo")});
  // Only indices 0 and 3 of Line1 are made, ruling Picture6 above and below its content.
  line(Line1, 0, Picture6.get(), 0, 120, 3420, 120, ui::kRed).setBorderWidth(2);
  line(Line1, 3, Picture6.get(), -15, 3510, 3420, 3510, ui::kRed).setBorderWidth(2);
  picture(Picture11, Picture6.get(), {230, 1980, 2925, 1395}, {.backColor = ui::kLightText});
  textBox(TextAbout, 2, Picture11.get(), {75, 90, 2745, 300},
          {.text = QStringLiteral("Clinova Medical 2005"),
           .font = ui::arialBold(),
           .foreColor = ui::kLightText,
           .backColor = ui::kRed,
           .alignment = ui::Align::Center,
           .accessibleName = QStringLiteral("Title")});
  const ui::Props about{.font = ui::arialBold(), .foreColor = ui::kRed, .transparent = true};
  const auto aboutLabel = [&](int index, ui::TRect r, const QString &caption) {
    ui::Props p = about;
    p.caption = caption;
    p.link = index == 2 || index == 3; // the e-mail and web addresses
    label(LabelAbout, index, Picture11.get(), r, p);
  };
  aboutLabel(4, {1200, 420, 570, 210}, QStringLiteral(" V5.1"));
  aboutLabel(5, {210, 675, 2400, 210}, QStringLiteral("Copyright 2005 Tessaly Works"));
  // Clicking index 2 opens mailto: followed by this caption, and index 3 opens its caption as it
  // stands, so both captions must hold the bare address.
  aboutLabel(2, {450, 880, 1920, 210}, makerEmail());
  aboutLabel(3, {60, 1080, 2730, 210}, makerWebAddress());

  // The logo's turned frames wait outside the client area.
  const char *frames[] = {"logo-turn1", "logo-turn2", "logo-turn3"};
  // Indices 7 to 9 match ShowLogoFrame's calls; at x 5000, 6600 and 8200 they sit past the
  // 4815-wide client.
  for (int i = 0; i < 3; ++i)
    picture(Picture7, 7 + i, nullptr, {5000 + i * 1600.0, 0, 1560, 1560},
            {.visible = false, .picture = QString::fromLatin1(frames[i])});

  timer(Timer1, 1, true);
}

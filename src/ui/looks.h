#pragma once
// The builders of control properties that every family of windows uses: a
// field's caption, a data box, a free-text box, a picture button, a list's
// cells and column headings. A family's own looks (the patient window's
// section frames, the clinical windows' shadows, the scheduling windows'
// reds) stay in its folder and build on these.
#include "ui/color.h"
#include "ui/controls.h"
#include "ui/font.h"

#include <optional>

namespace looks {

// How a family writes its field captions: in its colour (else the default
// text colour), and on one line or wrapped within the label.
struct Caption {
  std::optional<QColor> colour;
  bool oneLine = false;
};

// A field caption: Arial 8.25 bold on its container's background.
inline ui::Props fieldLabel(const char *caption, const Caption &look = {}) {
  return {.caption = QString::fromLatin1(caption),
          .font = ui::arialBold(),
          .foreColor = look.colour,
          .transparent = true,
          .wordWrap = !look.oneLine};
}

// A data box writes navy text on white.
inline ui::Props dataBox(int maxLength = 0, ui::Font font = ui::Font{}) {
  return {
      .font = font, .foreColor = ui::kNavy, .backColor = QColor(Qt::white), .maxLength = maxLength};
}

// A free-text box of several lines with a vertical scroll bar (and, with
// `scrollBoth`, a horizontal one, lines not wrapped).
inline ui::Props memoBox(bool scrollBoth = false) {
  ui::Props p{.foreColor = ui::kNavy, .backColor = QColor(Qt::white), .multiLine = true};
  p.scrollBoth = scrollBoth;
  return p;
}

// A picture-only button: its meaning is in the tooltip; `acts` gives it the
// hand, which only buttons with a handler of their own may show.
inline ui::Props pictureButton(const char *picture, const char *tip, bool acts,
                               QColor back = ui::kDarkRed) {
  return {.backColor = back,
          .toolTip = QString::fromLatin1(tip),
          .picture = QString::fromLatin1(picture),
          .hand = acts};
}

// A list row or cell: navy text, transparent, on one line.
inline ui::Props listCell(const char *caption) {
  return {.caption = QString::fromLatin1(caption),
          .font = ui::Font{},
          .foreColor = ui::kNavy,
          .transparent = true,
          .wordWrap = false};
}

// A list's column heading: bold, on one line, on its strip's own colour, in
// `colour` (else the default text colour).
inline ui::Props columnHeading(const char *caption, std::optional<QColor> colour = {}) {
  return {.caption = QString::fromLatin1(caption),
          .font = ui::sansBold(),
          .foreColor = colour,
          .transparent = true,
          .wordWrap = false};
}

} // namespace looks

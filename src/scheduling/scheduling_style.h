#pragma once
// The looks the appointments and holidays windows share: their button reds
// and their grids of labels under a heading strip.
#include "ui/controls.h"

namespace scheduling_style {

inline const QColor kMutedRed = QColor(122, 43, 43);
inline const QColor kGrey = QColor(128, 128, 128);

// A column heading of the grid: bold, on the strip's own colour.
inline ui::Props gridHeading(const char *caption) {
  return {.caption = QString::fromLatin1(caption),
          .font = ui::sansBold(),
          .transparent = true,
          .wordWrap = false};
}

// A cell of the grid: navy text on the grid's colour.
inline ui::Props gridCell(const char *caption) {
  return {.caption = QString::fromLatin1(caption),
          .foreColor = ui::kNavy,
          .transparent = true,
          .wordWrap = false};
}

} // namespace scheduling_style

#pragma once
// The looks the appointments and holidays windows share: their button reds.
// Their grids are labels under a heading strip: looks::columnHeading and
// looks::listCell.
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/looks.h"

namespace scheduling_style {

inline const QColor kMutedRed = QColor(122, 43, 43);
inline const QColor kGrey = QColor(128, 128, 128);

} // namespace scheduling_style

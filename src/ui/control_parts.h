#pragma once
// What the files of the control families share.

#include "ui/controls.h"

#include <QPalette>

namespace ui {

// Gives a control's widget the colours its design names.
void applyColors(QWidget *w, const Props &p, QPalette::ColorRole backRole,
                 QPalette::ColorRole foreRole);

// The widget a control's widget is made in: its container's surface.
QWidget *parentWidget(Container *c);

} // namespace ui

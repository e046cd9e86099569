#pragma once
// An empty OLE container control.

#include "ui/control.h"

namespace ui {

// An empty OLE container: a sunken box that does nothing.
class OleContainer : public WindowedControl {
public:
  OleContainer(Form &form, Container *container, QString name, int index);
  QString kindName() const override { return QStringLiteral("OLE container"); }
};

} // namespace ui

#pragma once
// A form hosted in the frame's client area.

#include "ui/form.h"

class QMdiSubWindow;

namespace ui {

// A form hosted in an MDI frame.
class MdiChildForm : public Form {
public:
  using Form::Form;
  QMdiSubWindow *subWindow() const;

protected:
  void createWindow(const WindowProps &props) override;
};

} // namespace ui

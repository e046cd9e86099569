// A form hosted in the frame's client area.
#include "ui/mdi_child_form.h"

#include "ui/art_catalog.h"
#include "ui/mdi_form.h"
#include "ui/surface.h"

#include <QMdiSubWindow>

namespace ui {

QMdiSubWindow *MdiChildForm::subWindow() const { return qobject_cast<QMdiSubWindow *>(window()); }

void MdiChildForm::createWindow(const WindowProps &props) {
  SurfaceWidget *w = makeClient(props, nullptr);
  MdiForm *frame = mdiParent();
  QMdiSubWindow *sub = frame->host(*this, w);
  sub->setWindowTitle(props.caption);
  sub->setWindowIcon(artIcon(props.icon));
  // A click still activates the window, but Tab goes round its controls only,
  // not through the window's own frame.
  sub->setFocusPolicy(Qt::ClickFocus);
  sub->resize(sub->sizeHint().expandedTo(w->size()));
  setWindow(sub, w, frame);
}

} // namespace ui

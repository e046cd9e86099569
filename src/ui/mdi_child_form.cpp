// A form hosted in the frame's client area.
#include "ui/mdi_child_form.h"

#include "ui/art_catalog.h"
#include "ui/mdi_form.h"
#include "ui/surface.h"

#include <QMdiSubWindow>
#include <QScrollArea>

namespace ui {

QMdiSubWindow *MdiChildForm::subWindow() const { return qobject_cast<QMdiSubWindow *>(window()); }

void MdiChildForm::createWindow(const WindowProps &props) {
  SurfaceWidget *w = makeClient(props, nullptr);
  // Maximized in a client area smaller than its design (a small screen, the
  // frame restored), the window's controls are a scroll away, the wheel
  // included, rather than cut off; larger, its inner area grows with it.
  auto *scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, scrolling them into view
  scroller->setWidgetResizable(true);
  scroller->setBackgroundRole(QPalette::Window);
  scroller->setPalette(w->palette());
  w->setMinimumSize(w->size());
  scroller->setWidget(w);
  scroller->resize(w->size());
  MdiForm *frame = mdiParent();
  QMdiSubWindow *sub = frame->host(*this, scroller);
  sub->setWindowTitle(props.caption);
  // Its name for a screen reader while its title is blank (maximized in the
  // frame, the title is the frame's).
  sub->setAccessibleName(props.caption);
  sub->setWindowIcon(artIcon(props.icon));
  // A click still activates the window, but Tab goes round its controls only,
  // not through the window's own frame.
  sub->setFocusPolicy(Qt::ClickFocus);
  sub->resize(sub->sizeHint().expandedTo(w->size()));
  setWindow(sub, w, frame);
}

} // namespace ui

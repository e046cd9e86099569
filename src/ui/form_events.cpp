#include "ui/form_events.h"

#include "ui/form.h"
#include "ui/hosted_window.h"

#include <QCloseEvent>

namespace ui {

bool FormEvents::eventFilter(QObject *watched, QEvent *e) {
  if (!form_ || watched != form_->window())
    return false;
  auto *hosted = dynamic_cast<HostedWindow *>(form_->window());
  switch (e->type()) {
  case QEvent::Resize:
    // The sizes a hosted window passes through while its state changes
    // are not changes of their own.
    if (!hosted || !hosted->changing())
      form_->fireResize();
    break;
  case QEvent::WindowStateChange:
    if (!hosted)
      form_->fireResize();
    break;
  case QEvent::WindowActivate:
    form_->windowActivated();
    break;
  case QEvent::Close: {
    auto *ce = static_cast<QCloseEvent *>(e);
    Form *form = form_; // unloading detaches this filter
    form->unload();
    if (form->isLoaded())
      ce->ignore();
    return form->isLoaded();
  }
  default:
    break;
  }
  return false;
}

} // namespace ui

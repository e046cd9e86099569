#pragma once
// The sub-window a frame hosts a form in.

#include "ui/form.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace ui {

// A hosted window's frame that tells its form of a change of state once the
// toolkit has carried it out. Told in the middle (as the event arrives), a
// resize handler that sets another state would leave the sub-window without
// its normal geometry: maximized and back, it came out with an empty inner area.
class HostedWindow : public QMdiSubWindow {
public:
  Form *form = nullptr;
  bool changing() const { return changing_ > 0; }

protected:
  void changeEvent(QEvent *e) override {
    if (e->type() != QEvent::WindowStateChange) {
      QMdiSubWindow::changeEvent(e);
      return;
    }
    ++changing_;
    QMdiSubWindow::changeEvent(e);
    --changing_;
    if (form)
      form->fireResize();
  }

private:
  int changing_ = 0;
};

} // namespace ui

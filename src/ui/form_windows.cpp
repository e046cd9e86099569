// The open windows, and a window's owner.
#include "ui/form_windows.h"

#include "ui/mdi_form.h"

#include <QWidget>
#include <QWindow>

namespace ui {

void OpenWindows::closed(const Form &window) {
  std::erase(topLevels_, &window);
  if (frame_ && static_cast<const Form *>(frame_) == &window)
    frame_ = nullptr;
}

OpenWindows &openWindows() {
  static OpenWindows windows;
  return windows;
}

// A window the program opens over its frame belongs to the frame, as a
// desktop's dialogs belong to the main window that opened them: the desktop
// keeps it above the frame (a click on the frame cannot bury it) and on the
// frame's workspace. It stays modeless. (X names the owner only of a window
// of the dialog type; see `Form::createWindow`.) An open window is told of a
// new frame now, and the desktop as the window next shows; until then the
// desktop keeps it above every window of the program that is not its own.
void ownBy(QWidget *window, const QWidget *owner) {
  if (!window || !owner || window == owner || !owner->isVisible() || !owner->windowHandle())
    return;
  // The native window is made now, so the desktop knows its owner as it maps.
  window->winId();
  if (QWindow *handle = window->windowHandle())
    handle->setTransientParent(owner->windowHandle());
}

} // namespace ui

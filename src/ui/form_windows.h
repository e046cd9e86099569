#pragma once
// What the files of the form classes share: the windows open now, and a
// window's owner.

#include <vector>

class QWidget;

namespace ui {

class Form;
class MdiForm;

// The windows open now: the frame while it is loaded, and the top-level
// windows, which the frame owns. Only the forms' loading and unloading
// change it.
class OpenWindows {
public:
  void frameOpened(MdiForm &frame) { frame_ = &frame; }
  void topLevelOpened(Form &window) { topLevels_.push_back(&window); }
  void closed(const Form &window);
  MdiForm *frame() const { return frame_; }
  const std::vector<Form *> &topLevels() const { return topLevels_; }

private:
  MdiForm *frame_ = nullptr;
  std::vector<Form *> topLevels_;
};

OpenWindows &openWindows();

// Makes `owner` the owner of `window`, as the desktop's dialogs are owned by
// the main window that opened them.
void ownBy(QWidget *window, const QWidget *owner);

} // namespace ui

#pragma once
// What the files of the form classes share: the open windows, and a
// window's owner.

#include <vector>

class QWidget;

namespace ui {

class Form;
class MdiForm;

// The frame while it is loaded, and the top-level windows that are open.
extern MdiForm *openFrame;
std::vector<Form *> &openTopLevels();

// Makes `owner` the owner of `window`, as the desktop's dialogs are owned by
// the main window that opened them.
void ownBy(QWidget *window, const QWidget *owner);

} // namespace ui

#pragma once
// What the files of the form classes share: the open windows, and how a
// window is finished and owned.

#include <QString>
#include <initializer_list>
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

// Sets the window's icon once one of `painted` has painted, and keeps a
// top-level window on the screen.
void finishAfterFirstPaint(QWidget *window, std::initializer_list<QWidget *> painted,
                           const QString &icon);

} // namespace ui

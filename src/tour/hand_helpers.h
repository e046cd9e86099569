#pragma once
// What the mouse and the keyboard hands both need: the windows shown, a
// menu's items and a list's rows by their text, a menu waited for.
#include "tour/road.h"

#include <QList>
#include <QString>

class QAction;
class QListWidget;
class QMenu;

namespace tour {

// The window is loaded and shown.
bool shown(const ui::Form &f);

// The item of `actions` that reads `text` (no separator), or null.
QAction *item(const QList<QAction *> &actions, const QString &text);

// The row of `list` that reads `text` (spaces around it aside), or -1.
int rowOf(const QListWidget *list, const QString &text);

// Waits until `menu` shows, after the input that should have opened it;
// what went wrong otherwise. `sofar` names the menu by its path.
QString waitForMenu(Pace &pace, QMenu *menu, const QString &sofar);

} // namespace tour

#pragma once
// The road's input: a left click or double-click and a key press, handed to
// Qt where the window system hands it a person's input, so the program sees
// them as it sees a person's (spontaneous, focus given on click, the widget
// under the pointer taking the click, open menus taking keys and clicks, the
// shortcuts answering). The caller marks them as the road's (Sending).
#include <QPoint>
#include <Qt>

class QWidget;

namespace tour {

// Presses and releases the left button at `pos` of `w` (twice for a
// double-click). The pointer goes there first, as it does before a person clicks.
void sendClick(QWidget *w, QPoint pos, bool twice = false);

// Presses and releases `key` (with `mods` held down around it) where the
// keyboard's input goes: the open menu, else the focused widget.
void sendKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

} // namespace tour

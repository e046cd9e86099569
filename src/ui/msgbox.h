#pragma once
#include <QString>
#include <functional>

namespace ui {

// A modal message box with an OK button; the caption is the program's title
// when none is given.
void MsgBox(const QString &prompt, const QString &title = QString());

// Tests see the message instead of a modal box.
void setMsgBoxHandler(std::function<void(const QString &prompt, const QString &title)> h);

} // namespace ui

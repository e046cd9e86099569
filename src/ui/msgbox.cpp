/*
 * Shows a message through the installed handler if one is set, otherwise in a modal box over the
 * active window. An empty function passed to setMsgBoxHandler brings back the box.
 */
#include "ui/msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
std::function<void(const QString &, const QString &)> &handler() {
  static std::function<void(const QString &, const QString &)> h;
  return h;
}
} // namespace

void MsgBox(const QString &prompt, const QString &title) {
  const QString caption = title.isEmpty() ? QStringLiteral("Clinova") : title;
  if (handler()) {
    handler()(prompt, caption);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, caption, prompt, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void setMsgBoxHandler(std::function<void(const QString &, const QString &)> h) {
  handler() = std::move(h);
}

} // namespace ui

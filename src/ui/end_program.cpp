/*
 * Ends the program through one replaceable handler; by default it hides every top-level widget,
 * then exits the event loop with code 0.
 */
#include "ui/end_program.h"

#include <QApplication>
#include <QWidget>

namespace ui {

namespace {

std::function<void()> &endHandler() {
  static std::function<void()> h = [] {
    for (QWidget *w : QApplication::topLevelWidgets())
      w->hide();
    QCoreApplication::exit(0);
  };
  return h;
}

} // namespace

void endProgram() { endHandler()(); }
void setEndProgramHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace ui

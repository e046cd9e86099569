#include "lists/list_window.h"

namespace {
const ListWindow::Layout kMedications{QStringLiteral("Medications"), 10065, 7935};
const ListWindow::Layout kIllnesses{QStringLiteral("ILLnesses"), 9915, 6600};
} // namespace

Form32::Form32() : ListWindow(QStringLiteral("Form32"), kMedications) {}
Form33::Form33() : ListWindow(QStringLiteral("Form33"), kIllnesses) {}

ui::WindowProps ListWindow::windowProps() const {
  return {.caption = layout_.caption,
          .clientWidth = layout_.clientWidth,
          .clientHeight = layout_.clientHeight};
}

void ListWindow::design() {}

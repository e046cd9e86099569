#include "app/look.h"

#include "ui/accessibility.h"
#include "ui/font.h"

#include <QApplication>
#include <QStyleFactory>

namespace app {

void installLook() {
  // Lets the desktop match the windows with the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tessalyworks.ClinovaDemo"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ui::installFontSubstitutes();
  ui::installAccessibility();
}

} // namespace app

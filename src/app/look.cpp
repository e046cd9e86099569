#include "app/look.h"

#include "ui/accessibility.h"
#include "ui/focus_keeper.h"
#include "ui/focus_tab.h"
#include "ui/font.h"

#include <QApplication>
#include <QStyleFactory>

namespace app {

void prepareDisplay() {
  // The windows repaint small areas many times a second (the sliding block,
  // the logo, the stage). Through shared memory each repaint waits for the X
  // server to be done with the last; sent on the connection it does not wait,
  // and costs a quarter less. A user's own setting is kept.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", "1");
}

void installLook() {
  // Lets the desktop match the windows with the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tessalyworks.ClinovaDemo"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ui::installFontSubstitutes();
  ui::installAccessibility();
  ui::installTabToSeen();
  ui::installFocusKeeper();
}

} // namespace app

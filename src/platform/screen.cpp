#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
std::unique_ptr<Screen> &current() {
  static std::unique_ptr<Screen> s = std::make_unique<DesktopScreen>();
  return s;
}
} // namespace

double DesktopScreen::widthTwips() const {
  const QScreen *s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() * 15.0 : 12000.0;
}

double DesktopScreen::heightTwips() const {
  const QScreen *s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() * 15.0 : 9000.0;
}

Screen &screen() { return *current(); }
void setScreen(std::unique_ptr<Screen> s) { current() = std::move(s); }

} // namespace platform

/*
 * Gives the primary screen's size in twips through a seam that tests can replace.
 */
#include "platform/screen.h"
#include "platform/seam.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

using ScreenSeam = Seam<Screen, DesktopScreen>;

double DesktopScreen::widthTwips() const {
  const QScreen *s = QGuiApplication::primaryScreen();
  // With no primary screen the sizes fall back to 12000 by 9000 twips, which is just not wide,
  // since isWide needs more than 12000.
  return s ? toTwips(s->geometry().width()) : 12000.0;
}

double DesktopScreen::heightTwips() const {
  const QScreen *s = QGuiApplication::primaryScreen();
  return s ? toTwips(s->geometry().height()) : 9000.0;
}

double DesktopScreen::availableHeightTwips() const {
  const QScreen *s = QGuiApplication::primaryScreen();
  return s ? toTwips(s->availableGeometry().height()) : 9000.0;
}

Screen &screen() { return ScreenSeam::get(); }
void setScreen(std::unique_ptr<Screen> s) { ScreenSeam::set(std::move(s)); }

} // namespace platform

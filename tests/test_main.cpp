// Shared main() of every test program: one QApplication, offscreen, with the
// platform's test doubles installed before any window loads.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/forms.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound_player.h"
#include "testing/doubles.h"
#include "testing/end_requests.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/focus_keeper.h"
#include "ui/focus_tab.h"
#include "ui/font.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  ui::installFontSubstitutes();
  ui::installAccessibility();
  ui::installTabToSeen();
  ui::installFocusKeeper();
  ui::Timer::setSuspended(true);
  // Ending the program inside a test only records that it was asked for.
  ui::countEndProgramRequests();
  platform::setClock(std::make_unique<platform::ManualClock>());
  platform::setRandom(std::make_unique<platform::ScriptedRandom>());
  platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
  platform::setSoundPlayer(std::make_unique<platform::RecordingSoundPlayer>());
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  app::releaseForms();
  return rc;
}

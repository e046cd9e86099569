// Shared main() of every test program: one QApplication, offscreen, with the
// platform's test doubles installed before any window loads.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound_player.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  platform::setClock(std::make_unique<platform::ManualClock>());
  platform::setRandom(std::make_unique<platform::ScriptedRandom>());
  platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
  platform::setSoundPlayer(std::make_unique<platform::RecordingSoundPlayer>());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

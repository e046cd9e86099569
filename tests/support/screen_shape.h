#pragma once
// The screen shape a test program runs on. CTest runs the road, the storm and
// the window states once per shape, each on an offscreen screen of that shape
// (tests/screens/), and the program then reads the real screen.
#include "platform/screen.h"
#include "testing/doubles.h"

#include <QString>
#include <memory>

inline QString screenShape() { return qEnvironmentVariable("CLINOVA_SCREEN_SHAPE"); }

// The program reads the screen it runs on; the other tests' fixed screen
// comes back when the object goes.
struct RealScreen {
  RealScreen() { platform::setScreen(std::make_unique<platform::DesktopScreen>()); }
  ~RealScreen() { platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360)); }
  RealScreen(const RealScreen &) = delete;
  RealScreen &operator=(const RealScreen &) = delete;
};

#pragma once
// The patient window open, a recording shell and a Windows folder of the
// test's own.
#include "../support/program_fixture.h"
#include "platform/clock.h"
#include "testing/doubles.h"

// A small screen, where the patient window keeps the state it is given.
class PromoTest : public ProgramTest {
protected:
  PromoTest() : ProgramTest(11520) {}
  static platform::ManualClock &clock() {
    return static_cast<platform::ManualClock &>(platform::clock());
  }
  static Form38 &form38() { return app::forms().Form38; }
  static Form16 &form16() { return app::forms().Form16; }
};

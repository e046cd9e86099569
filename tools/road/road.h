#pragma once
// The typical road through the program, walked as a user would: real mouse
// presses, releases and double-clicks on the widgets, menu items triggered as
// a click does. Each step checks what the user should then read on screen.
#include <QString>
#include <functional>
#include <vector>

namespace road {

// How the walk waits for the program: on its own clock and events.
class Pace {
public:
  virtual ~Pace() = default;
  // Lets the program run until `done` holds or `seconds` of its time pass.
  virtual bool waitUntil(const std::function<bool()> &done, double seconds) = 0;
  // Lets pending events (painting among them) run.
  virtual void settle() = 0;
};

// The live program: real timers, the real clock, the event loop.
class LivePace : public Pace {
public:
  bool waitUntil(const std::function<bool()> &done, double seconds) override;
  void settle() override;
};

struct Step {
  QString name;
  // Does the step; returns what went wrong, or an empty string.
  std::function<QString()> run;
};

// The road, from the splash (shown by the caller) to the promotion window.
std::vector<Step> typicalRoad(Pace &pace);

} // namespace road

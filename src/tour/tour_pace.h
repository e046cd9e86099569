#pragma once
#include "tour/pointer.h"
#include "tour/road.h"
#include "tour/watch.h"

namespace tour {

// A person's pace; `scale` shortens every duration (glides, lingering and
// the steps' holds) for a quick run: 1 is a person's pace.
struct Timing {
  double glide = 1.0;      // a pointer's travel to its target, eased at both ends
  double linger = 0.35;    // over the target before the click, as a person aims
  double frame = 1.0 / 60; // how often the pointer moves while it glides
  double scale = 1.0;
  // After a step that could not be done, before the tour goes on.
  double afterFailure = 1.0;
};

// The road's pace for the tour: waits as `inner` waits, and the hand glides
// the pointer to each target before it acts; interrupted once a person takes over.
class TourPace : public Pace {
public:
  TourPace(Pace &inner, Pointer &pointer, Watch &watch, Timing timing);
  bool waitUntil(const std::function<bool()> &done, double seconds) override;
  void settle() override;
  double now() const override { return inner_.now(); }
  bool reach(QWidget *w, QPoint pos) override;
  void appeared() override {
    if (onAppeared)
      onAppeared();
  }
  std::function<void()> onAppeared;
  // Holds what is shown for `seconds` of a person's time; false if interrupted.
  bool hold(double seconds);
  const Timing &timing() const { return timing_; }

  enum class Phase { Acting, Gliding, Holding };
  Phase phase() const { return phase_; }

private:
  bool pause(double seconds);
  Pace &inner_;
  Pointer &pointer_;
  Timing timing_;
  Phase phase_ = Phase::Acting;
};

} // namespace tour

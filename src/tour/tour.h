#pragma once
// The self-running tour (`clinova-tour`): the typical road (road.h) played on
// the real screen at a person's pace, round after round, until a person
// touches the mouse or the keyboard.
//
// Before each click a pointer glides to the target (the real pointer where
// the desktop lets a program move it, X11; one painted by the program over
// its windows elsewhere, Wayland); the click is the road's own; each step is
// held long enough to read and told in one line in a caption band along the
// bottom of the screen. Any key press, mouse button or pointer movement that
// is not the tour's stops it at once: the band empties, a painted pointer
// goes, nothing more is clicked, and the program stays as it stands until
// the stand (stand.h) puts it back and the tour resumes.
#include "tour/caption_band.h"
#include "tour/pointer.h"
#include "tour/road.h"
#include "tour/tour_pace.h"
#include "tour/watch.h"

#include <memory>
#include <vector>

namespace tour {

class Tour {
public:
  struct Options {
    QString platform; // empty: the running platform's name
    Timing timing;
  };
  Tour(Pace &time, const Options &options);
  ~Tour();
  Tour(const Tour &) = delete;
  Tour &operator=(const Tour &) = delete;

  // Walks the road round after round until a person takes over, `rounds`
  // rounds have been walked or `steps` steps (-1: no limit). A round is the
  // whole road, back to the patient window; the opening steps (splash,
  // patient window) come only in the first. Returns the rounds walked whole.
  int run(int rounds = -1, int steps = -1);
  // The tour watches again after a person left; the next run() starts a
  // round from the patient window.
  void resume();

  bool stopped() const { return watch_.stopped(); }
  // The road the tour walks; a test may change its steps before run().
  std::vector<Step> &steps() { return steps_; }
  // The step being walked, or null.
  const Step *current() const { return current_; }
  TourPace::Phase phase() const { return pace_.phase(); }
  CaptionBand &band() { return band_; }
  Pointer &pointer() { return *pointer_; }
  Watch &watch() { return watch_; }
  TourPace &pace() { return pace_; }

  // Where a step that could not be done is told (standard error by default).
  std::function<void(const QString &line)> report;
  // As a step's hold starts, what it shows on screen with its caption; the
  // step's number in the road (from 1) and the round (from 1).
  std::function<void(const Step &, int number, int round)> onHold;
  // After each step walked, with what went wrong (empty if nothing).
  std::function<void(const Step &, const QString &error)> afterStep;
  // A round starts (numbered from 1 over the tour's life), and ends whole
  // after `seconds` of the pace's time.
  std::function<void(int round)> onRoundStarted;
  std::function<void(int round, double seconds)> onRoundEnded;
  // A person took over, during `step` (null between steps), for `why`.
  std::function<void(const Step *step, const QString &why)> onTakenOver;
  // Steps walked over the tour's life.
  int stepsWalked() const { return stepsWalked_; }

private:
  void skipped(std::size_t index, const QString &error);
  void closedAWindow();
  std::unique_ptr<Pointer> pointer_;
  Watch watch_;
  TourPace pace_;
  CaptionBand band_;
  std::unique_ptr<Hand> hand_;
  std::vector<Step> steps_;
  const Step *current_ = nullptr;
  bool opened_ = false;
  int rounds_ = 0;
  int stepsWalked_ = 0;
};

} // namespace tour

#pragma once
// A stand that runs all day alone: the tour plays until a visitor takes
// over; once the visitor has left the program untouched for the resume
// time (the band counting down the last seconds, any input cancelling),
// the program is put back as a round starts and a fresh round begins.
// Every event goes to the operator's log.
#include "tour/operator_log.h"
#include "tour/tour.h"

#include <QStringList>
#include <functional>

namespace tour {

class IdleWatch;

class Stand {
public:
  struct Options {
    int rounds = -1;          // rounds to play, then end (-1: no end)
    int steps = -1;           // steps to walk, then end (-1: no end)
    double resumeAfter = 120; // seconds untouched before the tour comes back; 0: never
  };
  // `time` is the pace the tour was made with.
  Stand(Tour &tour, Pace &time, OperatorLog &log, const Options &options);
  ~Stand();
  Stand(const Stand &) = delete;
  Stand &operator=(const Stand &) = delete;

  // Plays until the rounds or steps asked for are done: true. False once a
  // visitor has the program for good (the tour does not come back).
  bool run();

  // A visitor's time at the desk so far, while one is there.
  double atDeskNow() const;

  // Where a window that would not close is told (standard error by default).
  std::function<void(const QString &line)> complain;

  // The band's text as the countdown shows `secondsLeft`.
  static QString countdownText(int secondsLeft);

private:
  void waitForLeave();
  void comeBack();
  Tour &tour_;
  Pace &time_;
  OperatorLog &log_;
  Options options_;
  bool visitor_ = false;
  double takenAt_ = 0;
  IdleWatch *idle_ = nullptr;
  double lastInput_ = 0;
  QStringList ended_;
};

} // namespace tour

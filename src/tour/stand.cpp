/*
 * Runs the tour in passes. In each pass the tour walks until it stops; then, when resuming is
 * allowed, the stand waits until the visitor leaves the program untouched, puts it back and
 * resumes the tour. The rounds and steps still owed shrink by what each pass walked, so a limit
 * spans passes. The constructor points the tour's callbacks at the operator's log and marks when a
 * visitor took over; the destructor clears them.
 */
#include "tour/stand.h"

#include "app/forms.h"
#include "tour/hand_helpers.h"
#include "tour/idle_watch.h"
#include "tour/reset.h"

#include <cstdio>
#include <utility>

namespace tour {

namespace {

// The walk's own waits end once a person takes over; the stand's waits are
// for the person, so they must not.
class Uninterrupted {
public:
  // The interrupt is moved out for the guard's life and restored on destruction, so the waits in
  // between run to their end after a takeover.
  explicit Uninterrupted(Pace &p) : pace_(p), saved_(std::exchange(p.interrupt, {})) {}
  ~Uninterrupted() { pace_.interrupt = std::move(saved_); }
  Uninterrupted(const Uninterrupted &) = delete;
  Uninterrupted &operator=(const Uninterrupted &) = delete;

private:
  Pace &pace_;
  std::function<bool()> saved_;
};

} // namespace

Stand::Stand(Tour &tour, Pace &time, OperatorLog &log, const Options &options)
    : tour_(tour), time_(time), log_(log), options_(options) {
  complain = [](const QString &line) {
    std::fprintf(stderr, "clinova-tour: %s\n", qPrintable(line));
    std::fflush(stderr);
  };
  tour_.onRoundStarted = [this](int round) { log_.roundStarted(round); };
  tour_.onRoundEnded = [this](int round, double seconds) { log_.roundEnded(round, seconds); };
  tour_.onTakenOver = [this](const Step *step, const QString &why) {
    visitor_ = true;
    takenAt_ = time_.now();
    log_.tookOver(step ? step->name : QString(), why);
  };
  tour_.report = [this](const QString &line) { log_.stepSkipped(line); };
}

Stand::~Stand() {
  tour_.onRoundStarted = nullptr;
  tour_.onRoundEnded = nullptr;
  tour_.onTakenOver = nullptr;
}

QString Stand::countdownText(int secondsLeft) {
  return QStringLiteral("The tour goes on in %1 s. Move the mouse to stay.").arg(secondsLeft);
}

double Stand::atDeskNow() const {
  if (!visitor_)
    return 0;
  // While the idle watch runs, the time at the desk ends at the visitor's last input rather than
  // now.
  return (idle_ ? idle_->lastInput() : time_.now()) - takenAt_;
}

bool Stand::run() {
  int rounds = options_.rounds, steps = options_.steps;
  for (;;) {
    const int walkedBefore = tour_.stepsWalked();
    const int played = tour_.run(rounds, steps);
    // A limit of -1 stays -1; a positive one counts down by what this pass walked: 5 rounds asked
    // and 2 played leave 3.
    if (rounds > 0)
      rounds -= played;
    if (steps > 0)
      steps -= tour_.stepsWalked() - walkedBefore;
    // The tour returned without being taken over, so the limits it was given are done.
    if (!tour_.stopped())
      return true;
    if (options_.resumeAfter <= 0)
      return false;
    waitForLeave();
    comeBack();
    if (rounds == 0 || steps == 0)
      return true;
    tour_.resume();
  }
}

void Stand::waitForLeave() {
  IdleWatch idle(time_, options_.resumeAfter, !tour_.pointer().painted());
  idle_ = &idle;
  idle.onCountdown = [this](int left) { tour_.band().show(countdownText(left), false); };
  idle.onCancelled = [this] {
    tour_.band().blank();
    log_.countdownCancelled();
  };
  // At zero the message box or menu a visitor left ends at once, here, in
  // whatever event loop it runs, so the wait below can end.
  idle.onZero = [this] { ended_ = endTransients(); };
  {
    Uninterrupted waits(time_);
    // Each waitUntil call gives up after one second, so the loop polls tick() repeatedly until it
    // reports the wait over.
    while (!time_.waitUntil([&idle] { return idle.tick(); }, 1)) {
    }
  }
  lastInput_ = idle.lastInput();
  idle_ = nullptr;
}

void Stand::comeBack() {
  // Both spans are measured from the visitor's last input, before the program is put back.
  const double atDesk = lastInput_ - takenAt_;
  const double untouched = time_.now() - lastInput_;
  PutBack back = putBack();
  for (const QString &window : back.stuck)
    complain(QStringLiteral("the window %1 would not close; the program's windows are made afresh")
                 .arg(window));
  QStringList closed = ended_ + back.closed;
  closed.removeDuplicates();
  ended_.clear();
  visitor_ = false;
  {
    Uninterrupted waits(time_);
    app::Forms &w = app::forms();
    // Waits up to 10 s for the patient window and its frame, then lets painting run before the log
    // and the caption.
    time_.waitUntil([&w] { return shown(w.Form1) && shown(w.MDIForm1); }, 10);
    time_.settle();
  }
  log_.cameBack(untouched, atDesk, closed);
  tour_.band().show(QStringLiteral("Back to the patient window"));
}

} // namespace tour

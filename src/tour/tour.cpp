#include "tour/tour.h"

#include "app/forms.h"
#include "tour/hand_helpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace tour {

namespace {

QString platformOf(const Tour::Options &o) {
  return o.platform.isEmpty() ? QGuiApplication::platformName() : o.platform;
}

// What the screen shows once a window the road opened is closed: the road's
// window still open, else the patient window.
QString backCaption() {
  app::Forms &w = app::forms();
  const std::pair<const ui::Form *, const char *> named[] = {{&w.Form10, "the examination window"},
                                                             {&w.Form26, "the prescription"},
                                                             {&w.Form5, "the appointments"},
                                                             {&w.Form21, "the holidays"},
                                                             {&w.Form4, "the expenses"},
                                                             {&w.Form32, "the medications list"},
                                                             {&w.Form7, "Find Patients"},
                                                             {&w.Form16, "the features page"},
                                                             {&w.Form38, "About"}};
  for (const auto &[form, name] : named)
    if (shown(*form))
      return QStringLiteral("Back to %1").arg(QLatin1String(name));
  return QStringLiteral("Back to the patient window");
}

// The road's mouse, telling the tour when it closed a window: the caption
// over what went must change at once.
class ClosingHand : public Hand {
public:
  explicit ClosingHand(std::function<void()> closed) : closed_(std::move(closed)) {}
  QString press(Pace &pace, const Target &control) override { return mouse().press(pace, control); }
  QString pick(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text,
               bool twice) override {
    return mouse().pick(pace, list, text, twice);
  }
  QString choose(Pace &pace, const QString &path) override { return mouse().choose(pace, path); }
  QString close(Pace &pace, ui::Form &f) override {
    const bool wasShown = shown(f);
    QString e = mouse().close(pace, f);
    if (wasShown && !f.isLoaded())
      closed_();
    return e;
  }

private:
  std::function<void()> closed_;
};

} // namespace

Tour::Tour(Pace &time, const Options &options)
    : pointer_(makePointer(platformOf(options))), watch_(*pointer_),
      pace_(time, *pointer_, watch_, options.timing),
      band_(platformOf(options) == QLatin1String("wayland") ||
            platformOf(options).startsWith(QLatin1String("wayland-"))),
      hand_(std::make_unique<ClosingHand>([this] { closedAWindow(); })),
      steps_(typicalRoad(pace_, *hand_)) {
  report = [](const QString &line) {
    std::fprintf(stderr, "clinova-tour: %s\n", qPrintable(line));
    std::fflush(stderr);
  };
  // A step's caption comes as what it shows appears.
  pace_.onAppeared = [this] {
    if (current_ && !stopped())
      band_.show(current_->caption);
  };
  // The moment a person takes over, the band empties (its strip stays, so
  // no window moves under the person's hand) and a painted pointer goes.
  watch_.onTakeOver = [this] {
    band_.blank();
    pointer_->release();
    if (onTakenOver)
      onTakenOver(current_, watch_.reason());
  };
}

Tour::~Tour() {
  band_.hide();
  pointer_->release();
}

void Tour::resume() {
  // The program is put back past its opening, whenever the visitor came.
  opened_ = true;
  pointer_->resync();
  watch_.resume();
}

void Tour::closedAWindow() {
  if (!stopped() && !band_.text().isEmpty())
    band_.show(backCaption());
}

void Tour::skipped(std::size_t index, const QString &error) {
  // The steps that go on from this one are skipped with it.
  std::size_t next = index + 1;
  while (next < steps_.size() && steps_[next].follows)
    ++next;
  report(QStringLiteral("step %1 \"%2\" could not be done (%3); skipped, "
                        "going on from the patient window%4")
             .arg(index + 1)
             .arg(steps_[index].name, error,
                  next < steps_.size() ? QStringLiteral(" with \"%1\"").arg(steps_[next].name)
                                       : QString()));
}

int Tour::run(int rounds, int steps) {
  int walked = 0, round = 0;
  auto flushDeletes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
  while (!stopped() && (rounds < 0 || round < rounds)) {
    bool skipping = false;
    const double began = pace_.now();
    ++rounds_;
    if (onRoundStarted)
      onRoundStarted(rounds_);
    for (std::size_t i = 0; i < steps_.size() && !stopped(); ++i) {
      const Step &step = steps_[i];
      if ((step.opening && opened_) || (skipping && step.follows))
        continue;
      // The opening steps come once, as the program starts.
      if (!step.opening || i + 1 == steps_.size() || !steps_[i + 1].opening)
        opened_ = true;
      skipping = false;
      current_ = &step;
      // The caption of the step before stays while the hand moves; this
      // step's comes as what it shows does.
      const QString error = step.run();
      if (stopped())
        break;
      ++stepsWalked_;
      if (!error.isEmpty()) {
        skipped(i, error);
        skipping = true;
        if (!backToPatientWindow(pace_))
          break;
        closedAWindow();
        if (!pace_.hold(pace_.timing().afterFailure))
          break;
      } else {
        band_.show(step.caption);
        pace_.settle();
        flushDeletes();
        band_.raise();
        if (onHold)
          onHold(step, static_cast<int>(i) + 1, rounds_);
        pace_.hold(step.hold);
      }
      if (afterStep && !stopped())
        afterStep(step, error);
      flushDeletes();
      if (steps >= 0 && ++walked >= steps) {
        current_ = nullptr;
        return round;
      }
    }
    if (stopped())
      break;
    ++round;
    if (onRoundEnded)
      onRoundEnded(rounds_, pace_.now() - began);
  }
  current_ = nullptr;
  return round;
}

} // namespace tour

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
// is not the tour's stops it at once: the band and a painted pointer go,
// nothing more is clicked, and the program stays as it stands.
#include "road/road.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>

namespace road {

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

// The pointer the tour moves.
class Pointer {
public:
  virtual ~Pointer() = default;
  // Puts the pointer at `global` (screen coordinates), over `w`, the widget
  // the tour is aiming at (a painted pointer is drawn in its window).
  virtual void place(QWidget *w, QPoint global) = 0;
  virtual QPoint position() const = 0;
  // A pointer movement seen at `global` was the tour's own doing.
  virtual bool ownMove(QPoint global) const = 0;
  // Asked of the desktop: the pointer is not where the tour put it.
  virtual bool movedByPerson() const = 0;
  // The tour is over: a painted pointer goes; the real one stays where it is.
  virtual void release() = 0;
  virtual bool painted() const = 0;
};

// The real pointer, moved with QCursor::setPos (X11).
class SystemPointer : public Pointer {
public:
  SystemPointer();
  void place(QWidget *w, QPoint global) override;
  QPoint position() const override { return at_; }
  bool ownMove(QPoint global) const override;
  bool movedByPerson() const override;
  void release() override {}
  bool painted() const override { return false; }

private:
  QPoint at_;
  // Where the tour put the pointer lately: the desktop reports each move a
  // moment after it is made.
  std::deque<QPoint> recent_;
};

// A pointer painted by the program, over the window the tour is aiming in
// (Wayland, where a program may not move the real pointer).
class PaintedPointer : public Pointer {
public:
  PaintedPointer();
  ~PaintedPointer() override;
  void place(QWidget *w, QPoint global) override;
  QPoint position() const override { return at_; }
  bool ownMove(QPoint) const override { return false; }
  bool movedByPerson() const override { return false; }
  void release() override;
  bool painted() const override { return true; }
  // The drawing, while it is shown (for tests).
  QWidget *widget() const { return arrow_; }

private:
  QPoint at_;
  QPointer<QWidget> arrow_;
};

// The real pointer where the platform lets a program move it ("xcb"), else a
// painted one. Tests name the platform.
std::unique_ptr<Pointer> makePointer(const QString &platformName);

// The line along the bottom of the screen that tells what a step shows, in
// the program's colours. On X11 (and offscreen) a window of its own above
// the others; where a program cannot place its windows (Wayland), drawn at
// the bottom of the frame window, which is maximized.
class CaptionBand {
public:
  explicit CaptionBand(bool inFrame);
  ~CaptionBand();
  CaptionBand(const CaptionBand &) = delete;
  CaptionBand &operator=(const CaptionBand &) = delete;
  void show(const QString &caption);
  // Brings the band back above windows opened since.
  void raise();
  void hide();
  QString text() const;
  // The band while it exists (for tests and screenshots).
  QWidget *widget() const { return band_; }

private:
  void place();
  bool inFrame_;
  QPointer<QWidget> band_;
};

// Watches every event of the program for a person's: a key press, a mouse
// button, a wheel turn, a window closed by the window manager, or a pointer
// movement the tour did not make. The tour's own input is marked (Sending);
// its pointer's movements come back from the desktop at the places it set.
class Watch : public QObject {
public:
  explicit Watch(Pointer &pointer);
  ~Watch() override;
  bool stopped() const { return stopped_; }
  const QString &reason() const { return reason_; }
  void takeOver(const QString &why);
  // Asks the desktop where the real pointer is: a person may move it where
  // the program sees no event (over another program's window).
  void check();
  // Runs once, as a person takes over.
  std::function<void()> onTakeOver;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  Pointer &pointer_;
  bool stopped_ = false;
  QString reason_;
  static constexpr qint64 kCheckMs = 250;
  QElapsedTimer sinceCheck_;
  QTimer poll_;
  // The window the pointer was last seen in, and where in it: a window
  // moving or opening under a pointer at rest reports a move no one made.
  QPointer<QObject> seenIn_;
  QPoint seenAt_;
  QPointer<QObject> entered_;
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

class Tour {
public:
  struct Options {
    QString platform; // empty: the running platform's name
    Timing timing;
  };
  Tour(Pace &time, Options options);
  ~Tour();
  Tour(const Tour &) = delete;
  Tour &operator=(const Tour &) = delete;

  // Walks the road round after round until a person takes over, `rounds`
  // rounds have been walked or `steps` steps (-1: no limit). A round is the
  // whole road, back to the patient window; the opening steps (splash,
  // patient window) come only in the first. Returns the rounds walked whole.
  int run(int rounds = -1, int steps = -1);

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

private:
  std::unique_ptr<Pointer> pointer_;
  Watch watch_;
  TourPace pace_;
  CaptionBand band_;
  std::vector<Step> steps_;
  const Step *current_ = nullptr;
  bool opened_ = false;
};

} // namespace road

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
#include "tour/road.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>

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
  // The window system reports the pointer moved to `global`: true when that
  // answers a move the tour sent and had not yet heard back of. Each move
  // is reported once, in the order sent, so a report takes the moves sent
  // before it off the list: going back to a place the tour passed earlier
  // is a person's move.
  virtual bool reported(QPointF global) = 0;
  // A move the tour sent to `global` has not been reported yet.
  virtual bool expects(QPointF global) const = 0;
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
  bool reported(QPointF global) override;
  bool expects(QPointF global) const override;
  bool movedByPerson() const override;
  void release() override {}
  bool painted() const override { return false; }

private:
  QPoint at_;
  // The moves sent and not yet reported back, oldest first.
  std::deque<QPoint> sent_;
};

// A pointer painted by the program, over the window the tour is aiming in
// (Wayland, where a program may not move the real pointer).
class PaintedPointer : public Pointer {
public:
  PaintedPointer();
  ~PaintedPointer() override;
  void place(QWidget *w, QPoint global) override;
  QPoint position() const override { return at_; }
  bool reported(QPointF) override { return false; }
  bool expects(QPointF) const override { return false; }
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
// the program's colours. It keeps its strip to itself, so that nothing a
// step shows lies under it. On X11 (and offscreen) a window of its own
// above the others, which the desktop leaves out of the area it gives the
// windows, as it does a panel's; a window placed under it all the same is
// moved up clear of it. Where a program cannot place its windows (Wayland),
// a strip added to the bottom of the frame window, below its bottom bar
// (below the splash's picture before the frame is up).
class CaptionBand {
public:
  explicit CaptionBand(bool inFrame);
  ~CaptionBand();
  CaptionBand(const CaptionBand &) = delete;
  CaptionBand &operator=(const CaptionBand &) = delete;
  void show(const QString &caption);
  // Brings the band back above windows opened since, and moves the windows
  // that lie under it up, clear of it.
  void raise();
  void hide();
  QString text() const;
  // The band while it exists (for tests and screenshots).
  QWidget *widget() const { return band_; }
  // The band's strip, in screen coordinates; empty while it is not shown.
  QRect area() const;

private:
  void place();
  void clearWindows();
  bool inFrame_;
  QPointer<QWidget> band_;
  // The splash, made taller to hold the band below its picture, and by how much.
  QPointer<QWidget> grown_;
  int grownBy_ = 0;
};

// Watches every event of the program for a person's: a key press, a mouse
// button, a wheel turn, a window closed by the window manager, or a pointer
// movement the tour did not make, whatever its size and direction and
// whichever window it enters. The tour's own input is marked (Sending); its
// pointer's moves are known by what it sent (Pointer::reported), not by
// where the pointer is.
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
  // The window system reports the pointer at `local` in `window` (`global`
  // on the screen), as it moved or entered the window: whether a person moved it.
  bool movedByPerson(QObject *window, QPointF local, QPointF global, bool entered);
  void seen(QObject *window, QPointF local, QPointF global);
  Pointer &pointer_;
  bool stopped_ = false;
  QString reason_;
  static constexpr qint64 kCheckMs = 250;
  QElapsedTimer sinceCheck_;
  QTimer poll_;
  // Whether Qt merged pointer moves before the tour (it must not: a
  // person's move would vanish into the tour's next one).
  bool compressed_ = true;
  // Where the window system last reported the pointer. On X11 its place on
  // the screen; on Wayland, where the place of a window on the screen is not
  // known, the window and the place in it.
  std::optional<QPointF> lastGlobal_;
  QPointer<QObject> lastWindow_;
  QPointF lastLocal_;
  // A window was shown, hidden, moved or resized since the pointer last
  // entered one: the next entry may be a window coming under a pointer at rest.
  bool windowsChanged_ = true;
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

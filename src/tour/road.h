#pragma once
// The typical road through the program, walked as a user would: mouse
// presses, releases and double-clicks on the widgets (input.h), menus opened and their
// items clicked, windows closed as their close box closes them. Each step
// checks what the user should then read on screen, and says it in one line.
//
// One road for three walkers, which differ only in pace and in what they do
// between steps: `clinova-road` (the headless `make run`) saves a picture of
// the screen after each step, `tests/road` checks each step on the test
// clock, and `clinova-tour` (tour.h) glides a pointer to each target, holds
// each step long enough to read and tells it in a caption band.
#include "ui/control.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
namespace ui {
class Form;
class ListBox;
} // namespace ui

namespace tour {

// How the walk waits for the program (on its own clock and events), and how
// its hand moves before it acts.
class Pace {
public:
  virtual ~Pace() = default;
  // Lets the program run until `done` holds or `seconds` of its time pass;
  // returns whether `done` held. Ends early, false, once interrupted.
  virtual bool waitUntil(const std::function<bool()> &done, double seconds) = 0;
  // Lets pending events (painting among them) run.
  virtual void settle() = 0;
  // Seconds on the walk's clock, from an arbitrary start.
  virtual double now() const = 0;
  // The hand goes to `pos` (in `w`'s coordinates; it may lie outside `w`,
  // as a window's close box does) before it acts there. Returns false when
  // the walk is to stop instead: nothing more may be done.
  virtual bool reach(QWidget *w, QPoint pos) {
    (void)w;
    (void)pos;
    return !interrupted();
  }

  // What the step being walked shows is on the screen, though the step
  // goes on waiting (a curtain rising over it): its caption may come now.
  virtual void appeared() {}

  // When it holds, every wait ends at once and the hand acts no more (a
  // person took over the tour).
  std::function<bool()> interrupt;
  bool interrupted() const { return interrupt && interrupt(); }
};

// The live program: real timers, the real clock, the event loop. Waits sleep
// in the event loop; nothing spins.
class LivePace : public Pace {
public:
  LivePace();
  bool waitUntil(const std::function<bool()> &done, double seconds) override;
  void settle() override;
  double now() const override;

private:
  qint64 origin_;
};

// While the road sends input (clicks, menu choices, closing a window), so a
// watcher can tell the road's events from a person's. Nests.
class Sending {
public:
  Sending();
  ~Sending();
  Sending(const Sending &) = delete;
  Sending &operator=(const Sending &) = delete;
  static bool active();
};

struct Step {
  QString name;
  // What the step shows, in one line for a passer-by.
  QString caption;
  // Does the step; returns what went wrong, or an empty string.
  std::function<QString()> run;
  // Seconds a person needs to read what the step shows (the tour holds it).
  double hold = 3;
  // Only as the program starts (the splash, the patient window taking over).
  bool opening = false;
  // Goes on from what the step before it showed; the others start from the
  // patient window.
  bool follows = false;
};

// A control the road acts on, named through its window's typed slot, so a
// control renamed or retyped in its window stops the road from compiling.
// The slot is read as the step acts: a window's controls exist only while it
// is loaded.
class Target {
public:
  template <class T>
  Target(const ui::Ref<T> &slot) // NOLINT(google-explicit-constructor): the slot names it
      : slot_(slot.name()), control_([&slot]() -> ui::Control * { return slot.get(); }) {}
  template <class T>
  Target(const ui::ControlArray<T> &set, int index)
      : slot_(QStringLiteral("%1(%2)").arg(set.name()).arg(index)),
        control_(
            [&set, index]() -> ui::Control * { return set.has(index) ? &set(index) : nullptr; }) {}
  // The control, or null while its window is not loaded.
  ui::Control *control() const { return control_(); }
  // As the window's code names it, after its window's name while it is
  // there: "Form10.txtFields(6)".
  QString name() const;

private:
  QString slot_;
  std::function<ui::Control *()> control_;
};

// How the road's steps act on the program. Each returns what went wrong, or
// an empty string; the steps check what follows the same way whatever hand
// acts.
class Hand {
public:
  virtual ~Hand() = default;
  // Acts on a control as a click on it does: a button pressed, a box entered.
  virtual QString press(Pace &pace, const Target &control) = 0;
  // Picks the row of a list box that reads `text`; `twice`, as a double-click on it does.
  virtual QString pick(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text,
                       bool twice) = 0;
  // Chooses an item of the frame's menus; levels are separated by " > "
  // (captions may hold a slash: "Holidays/UnAvailable Dates").
  virtual QString choose(Pace &pace, const QString &path) = 0;
  // Closes a shown window as a person does; a window not shown is left alone.
  virtual QString close(Pace &pace, ui::Form &f) = 0;
};

// The mouse: clicks, double-clicks, menus opened by their titles, close boxes.
Hand &mouse();
// The keyboard alone (keyboard_hand.cpp): Tab to a control, the space bar on
// a button, arrows and Enter in a list, F10 and the arrows in the menus,
// Ctrl+F4 and Alt+F4 to close.
Hand &keyboard();

// The road, from the splash (shown by the caller) through the promotion
// window and back to the patient window alone, where a next round starts.
std::vector<Step> typicalRoad(Pace &pace, Hand &hand = mouse());

// Closes every window but the patient window and its frame, as a user does
// (with its close box), and any menu left open; the road's start. Returns
// false when interrupted.
bool backToPatientWindow(Pace &pace);

// The error of a step that stopped because the walk was interrupted.
QString interruptedError();

// Saves a picture of the whole screen in `folder` as
// `<prefix><number>-<the step's name in lower case and dashes>.png` (of the
// program's windows where the desktop gives none); returns its path, or an
// empty string when it could not be saved.
QString saveScreen(const QString &folder, const QString &prefix, int number,
                   const QString &stepName);

// A picture of the program's own windows where they stand on the screen,
// the frame beneath and the active window in front, over black: what
// saveScreen saves where the desktop gives no picture of its screen.
QImage programWindowsPicture();

// Ends the program at once with `rc`, as the program itself ends, its output
// written out first.
[[noreturn]] void endAtOnce(int rc);

} // namespace tour

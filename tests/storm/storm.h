#pragma once
// A random stream of user input against every window of the program: clicks,
// double-clicks, drags, wheel turns, typed text, keys, scroll-bar moves, menu
// choices, timer ticks and the tune playing on, sent to random visible
// controls of random open windows. The stream depends only on the seed, so a
// failing seed replays.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

namespace ui {
class Form;
}

namespace storm {

// Where an event goes: a widget and the part of it that belongs to the
// control (a windowless control is a rectangle of its container's surface).
struct Target {
  QPointer<QWidget> widget;
  QRect area;
  QString what;
};

class Storm {
public:
  explicit Storm(std::uint32_t seed);
  ~Storm();
  Storm(const Storm &) = delete;
  Storm &operator=(const Storm &) = delete;

  // Opens every window, then sends `events` events.
  void run(int events);

  // The seed and the last events, newest last: enough to replay a failure.
  std::string recent() const;
  // What went wrong that the program itself did not stop on (a modal window
  // that would have blocked, a window left half loaded).
  const QStringList &problems() const { return problems_; }
  int reloads() const { return reloads_; }
  int messages() const { return messages_; }
  int sent() const { return step_; }
  // Added to the replay line: how to pick the test that ran this storm.
  void setReplayHint(std::string hint) { hint_ = std::move(hint); }

  // Each run of the storm sees the message boxes the program shows.
  void noteMessage() { ++messages_; }
  void noteProblem(const QString &p);

private:
  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return pick(100) < percent; }
  QPoint pointIn(const QRect &r);
  void log(const QString &event);

  void openAll();
  void reload();
  ui::Form *randomOpenForm();
  bool randomTarget(Target &t);
  QWidget *keyboardTarget(Target &fallback);

  void click(Target &t, Qt::MouseButton button);
  void doubleClick(Target &t);
  void drag(Target &t);
  void hover(Target &t);
  void wheel(Target &t);
  void type(Target &t);
  void key(Target &t);
  void scrollBar();
  void menuChoice();
  void tick();
  void playOn();
  void activate();
  void closeWindow();
  void reopen();
  void windowState();
  void checkWindows();

  std::uint32_t seed_;
  std::mt19937 rng_;
  int step_ = 0;
  int reloads_ = 0;
  int messages_ = 0;
  int endsSeen_ = 0;
  qint64 beatClock_ = -1; // the heartbeat's clock as the storm steps it (ms)
  std::deque<std::string> log_;
  std::string hint_;
  QStringList problems_;
};

} // namespace storm

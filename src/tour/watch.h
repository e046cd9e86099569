#pragma once
#include "tour/pointer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

namespace tour {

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
  // Watches again, as the tour comes back after a person left.
  void resume();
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
  // The window system reports the pointer in `window` (an enter or a move).
  void pointerReported(QObject *window, QEvent *e);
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

} // namespace tour

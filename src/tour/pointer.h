#pragma once
// The pointer the tour moves: the real one where the desktop lets a program
// move it (X11), else one the program paints over its windows (Wayland).
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <deque>
#include <memory>

namespace tour {

// The primary screen's area (a stand's screen), in Qt's coordinates.
QRect screenArea();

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
  // The tour comes back after a person used the program: the pointer is
  // where the person left it, and no move of the tour's is pending.
  virtual void resync() {}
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
  void resync() override;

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

} // namespace tour

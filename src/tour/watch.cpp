#include "tour/watch.h"

#include "app/forms.h"
#include "tour/road.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace tour {

Watch::Watch(Pointer &pointer) : pointer_(pointer) {
  qApp->installEventFilter(this);
  // Every move the window system reports must reach the watch as it was
  // made: merged into the tour's next one, a person's would go unseen.
  compressed_ = QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents);
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  // Where the program can ask where the real pointer is, it asks four times
  // a second: a person moving it over the desktop sends the program nothing.
  // It asks as the program wakes for its own timers anyway (the patient
  // window's ticks), and wakes for it alone only when nothing else does.
  if (!pointer_.painted()) {
    lastGlobal_ = QCursor::pos();
    sinceCheck_.start();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     this, [this] {
                       if (sinceCheck_.elapsed() >= kCheckMs)
                         check();
                     });
    poll_.setInterval(kCheckMs * 2);
    QObject::connect(&poll_, &QTimer::timeout, this, [this] {
      if (sinceCheck_.elapsed() >= kCheckMs)
        check();
    });
    poll_.start();
  }
}

Watch::~Watch() {
  qApp->removeEventFilter(this);
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, compressed_);
}

void Watch::takeOver(const QString &why) {
  if (stopped_)
    return;
  stopped_ = true;
  reason_ = why;
  poll_.stop();
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, compressed_);
  if (onTakeOver)
    onTakeOver();
}

void Watch::resume() {
  if (!stopped_)
    return;
  stopped_ = false;
  reason_.clear();
  compressed_ = QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents);
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  // The pointer is where the person left it; from there on, only the
  // tour's moves are not a person's.
  lastWindow_ = nullptr;
  windowsChanged_ = true;
  if (!pointer_.painted()) {
    lastGlobal_ = QCursor::pos();
    sinceCheck_.restart();
    poll_.start();
  }
}

void Watch::check() {
  sinceCheck_.restart();
  if (!stopped_ && pointer_.movedByPerson())
    takeOver(QStringLiteral("the pointer was moved"));
}

namespace {

// The window system's window of one of the program's own windows (not a
// menu's, a tooltip's or another's).
bool isProgramWindow(const QObject *o) {
  for (const ui::Form *f : app::allForms())
    if (f->isLoaded() && f->window() && f->window()->isWindow() && f->window()->windowHandle() == o)
      return true;
  return false;
}

bool same(QPointF a, QPointF b) {
  return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5;
}
} // namespace

void Watch::seen(QObject *window, QPointF local, QPointF global) {
  lastWindow_ = window;
  lastLocal_ = local;
  if (!pointer_.painted())
    lastGlobal_ = global;
}

bool Watch::movedByPerson(QObject *window, QPointF local, QPointF global, bool entered) {
  // The tour's own move, reported back: taken off the list as it comes.
  if (entered ? pointer_.expects(global) : pointer_.reported(global))
    return false;
  if (!pointer_.painted()) {
    // Where the program moves the real pointer (X11) the place on the
    // screen tells: the report of a pointer that did not move (a window
    // opening, closing or moving under it) is where it was.
    return !lastGlobal_ || !same(global, *lastGlobal_);
  }
  // The pointer at rest in the window it was last reported in.
  if (window == lastWindow_ && same(local, lastLocal_))
    return false;
  // Entering a window: a window shown, moved or gone from under a pointer at
  // rest, unless no window changed since it last entered one.
  if (entered)
    return !windowsChanged_;
  return true;
}

void Watch::pointerReported(QObject *window, QEvent *e) {
  const bool entered = e->type() == QEvent::Enter;
  const auto *pointer = static_cast<QSinglePointEvent *>(e);
  const QPointF local = pointer->position(), global = pointer->globalPosition();
  const bool person = movedByPerson(window, local, global, entered);
  if (entered)
    windowsChanged_ = false;
  seen(window, local, global);
  if (person)
    takeOver(QStringLiteral("the pointer was moved"));
}

bool Watch::eventFilter(QObject *watched, QEvent *e) {
  if (stopped_)
    return false;
  switch (e->type()) {
  case QEvent::Show:
  case QEvent::Hide:
  case QEvent::Expose:
  case QEvent::Move:
  case QEvent::Resize:
    if (watched->isWindowType())
      windowsChanged_ = true;
    break;
  default:
    break;
  }
  // What a person does reaches the program from the window system; what the
  // tour sends is marked, and what Qt makes up itself is not spontaneous.
  if (Sending::active() || !e->spontaneous()) {
    // The road's own moves put the pointer where they say.
    if (Sending::active() && e->type() == QEvent::MouseMove && watched->isWindowType()) {
      const auto *me = static_cast<QMouseEvent *>(e);
      seen(watched, me->position(), me->globalPosition());
    }
    return false;
  }
  switch (e->type()) {
  case QEvent::KeyPress:
    takeOver(QStringLiteral("a key was pressed"));
    break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::TouchBegin:
  case QEvent::TabletPress:
    takeOver(QStringLiteral("a button was pressed"));
    break;
  case QEvent::Wheel:
    takeOver(QStringLiteral("the wheel was turned"));
    break;
  case QEvent::Close:
    // Only one of the program's windows closed by the window manager (its
    // close box, Alt+F4): a tooltip or a window that is not the program's
    // closing by itself is no person's doing.
    if (isProgramWindow(watched))
      takeOver(QStringLiteral("a window was closed"));
    break;
  case QEvent::Enter:
  case QEvent::MouseMove:
    // Each report reaches the window first, then the widget under the pointer.
    if (watched->isWindowType())
      pointerReported(watched, e);
    break;
  default:
    break;
  }
  return false;
}

} // namespace tour

// A window's finishing touches wait for its first paint: X takes the icon at
// every size as the window is made, and rendering those pictures (and the
// pointer's) first would keep the window's first picture waiting.
#include "ui/after_first_paint.h"

#include "ui/art_catalog.h"
#include "ui/placement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

AfterFirstPaint::AfterFirstPaint(std::initializer_list<QWidget *> watched,
                                 std::function<void()> run)
    : QObject(*watched.begin()), run_(std::move(run)) {
  for (QWidget *w : watched) {
    watched_.push_back(w);
    w->installEventFilter(this);
  }
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *e) {
  if (e->type() == QEvent::Paint && run_) {
    for (const QPointer<QWidget> &w : watched_)
      if (w)
        w->removeEventFilter(this);
    // With the widget as the call's context, nothing runs if it is gone by then.
    QTimer::singleShot(0, watched, std::move(run_));
    run_ = nullptr;
    deleteLater();
  }
  return false;
}

// The icon, once the window has painted; a top-level window is also kept on
// the screen then, when the desktop has put its frame around it.
void finishAfterFirstPaint(QWidget *window, std::initializer_list<QWidget *> painted,
                           const QString &icon) {
  new AfterFirstPaint(painted, [window = QPointer<QWidget>(window), icon] {
    if (!window)
      return;
    window->setWindowIcon(artIcon(icon));
    if (window->isWindow())
      keepOnScreen(window);
  });
}

} // namespace ui

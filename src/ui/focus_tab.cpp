#include "ui/focus_tab.h"

#include "ui/focus_keeper.h"
#include "ui/form.h"
#include "ui/surface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRegion>
#include <algorithm>

namespace ui {

namespace {

bool reachable(const QWidget *w) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
         w->isVisible();
}

// Option buttons side by side in one container are one group, and the group
// one Tab stop, as on the desktop: its chosen option, else its first; the
// arrows go between them.
bool standsForItsGroup(QWidget *w) {
  auto *option = qobject_cast<QAbstractButton *>(w);
  if (!option || !option->autoExclusive() || !option->isCheckable() || !w->parentWidget())
    return true;
  QAbstractButton *first = nullptr;
  for (QObject *o : w->parentWidget()->children()) {
    auto *b = qobject_cast<QAbstractButton *>(o);
    if (!b || !b->autoExclusive() || !b->isCheckable() || !reachable(b) || !canBeSeen(b))
      continue;
    if (b->isChecked())
      return b == option;
    if (!first)
      first = b;
  }
  return !first || first == option;
}

bool takesTab(QWidget *w, QWidget *root) {
  return reachable(w) && tabRoot(w) == root && canBeSeen(w) && standsForItsGroup(w);
}

class TabToSeen : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() != QEvent::KeyPress)
      return false;
    auto *k = static_cast<QKeyEvent *>(e);
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (!tab || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return false;
    QWidget *focus = QApplication::focusWidget();
    if (watched != focus || !inProgramWindow(focus))
      return false;
    const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
    // Qt's own Tab would pass through hidden controls on the way, each one
    // told to a screen reader as it passes.
    if (QWidget *next = nextSeenControl(focus, forward))
      setFocusOnPurpose(next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
};

} // namespace

QWidget *tabRoot(QWidget *w) {
  while (w && !w->isWindow() && w->windowType() != Qt::SubWindow)
    w = w->parentWidget();
  return w;
}

bool inProgramWindow(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (SurfaceHooks *hooks = surfaceHooks(w); hooks && dynamic_cast<Form *>(hooks->owner))
      return true;
  return false;
}

namespace {

// The controls Tab stops at round `root`, in its Tab order.
QList<QWidget *> stopsIn(QWidget *root) {
  QList<QWidget *> stops;
  for (QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain())
    if (root->isAncestorOf(w) && takesTab(w, root) && !stops.contains(w))
      stops << w;
  return stops;
}

bool inHostingArea(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<QMdiArea *>(w))
      return true;
  return false;
}

// A frame's own bars, outside the area that hosts its windows.
QList<QWidget *> frameBarStops(QMainWindow *frame) {
  QList<QWidget *> stops;
  for (QWidget *w : stopsIn(frame))
    if (!qobject_cast<QMenuBar *>(w) && !inHostingArea(w))
      stops << w;
  return stops;
}

// The round Tab goes in a frame: the active hosted window's controls, then
// the frame's bars (where a maximized window's own bar gives way to the
// frame's, its buttons are only there).
QList<QWidget *> frameCycle(QMainWindow *frame, QWidget *hosted) {
  QList<QWidget *> stops;
  if (hosted)
    stops = stopsIn(hosted);
  stops << frameBarStops(frame);
  return stops;
}

QMainWindow *frameOf(QWidget *root) {
  if (auto *sub = qobject_cast<QMdiSubWindow *>(root); sub && sub->mdiArea())
    return qobject_cast<QMainWindow *>(sub->mdiArea()->window());
  return qobject_cast<QMainWindow *>(root);
}

QWidget *activeHosted(QMainWindow *frame) {
  const auto areas = frame->findChildren<QMdiArea *>();
  if (areas.isEmpty())
    return nullptr;
  // The focus in the frame's bars leaves the window it came from current.
  if (QMdiSubWindow *current = areas.first()->currentSubWindow())
    return current;
  const auto stacked = areas.first()->subWindowList(QMdiArea::StackingOrder);
  return stacked.isEmpty() ? nullptr : stacked.last();
}

} // namespace

QWidget *nextSeenControl(QWidget *from, bool forward) {
  QWidget *root = tabRoot(from);
  if (QMainWindow *frame = root ? frameOf(root) : nullptr; frame && inProgramWindow(from)) {
    QWidget *hosted = root == frame ? activeHosted(frame) : root;
    const QList<QWidget *> cycle = frameCycle(frame, hosted);
    if (const qsizetype at = cycle.indexOf(from); at >= 0 && cycle.size() > 1)
      return cycle[(at + (forward ? 1 : cycle.size() - 1)) % cycle.size()];
  }
  for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
       w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
    if (root && root->isAncestorOf(w) && takesTab(w, root))
      return w;
  return nullptr;
}

bool canBeSeen(const QWidget *w) {
  if (!w || !w->isVisible())
    return false;
  QRegion seen(w->rect());
  for (const QWidget *x = w; x && !x->isWindow() && x->windowType() != Qt::SubWindow;) {
    const QWidget *parent = x->parentWidget();
    if (!parent)
      break;
    seen.translate(x->pos());
    seen &= parent->rect();
    // Children later in the list lie in front.
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(x)) + 1; i < siblings.size(); ++i) {
      const auto *front = qobject_cast<const QWidget *>(siblings.at(i));
      if (front && !front->isWindow() && !front->isHidden())
        seen -= front->geometry();
    }
    if (seen.isEmpty())
      return false;
    x = parent;
  }
  return !seen.isEmpty();
}

namespace {

// Widgets side by side left to right, and those above before those below.
void readingOrder(QList<QWidget *> &widgets) {
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
  // A widget whose top lies within the upper half of the first one of a row
  // stands in that row; a tall one (a side bar, a group) does not gather
  // everything beside it into one row.
  constexpr int slack = 12;
  for (qsizetype start = 0; start < widgets.size();) {
    const QWidget *first = widgets[start];
    qsizetype end = start + 1;
    while (end < widgets.size() &&
           widgets[end]->y() - first->y() <
               std::min({first->height() / 2, widgets[end]->height() / 2, slack}))
      ++end;
    std::stable_sort(widgets.begin() + start, widgets.begin() + end,
                     [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    start = end;
  }
}

void collectInReadingOrder(QWidget *container, QList<QWidget *> &order) {
  QList<QWidget *> children;
  for (QObject *o : container->children())
    if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
      children << w;
  readingOrder(children);
  for (QWidget *w : children) {
    // Hosted windows order their own controls.
    if (qobject_cast<QMdiArea *>(w))
      continue;
    // A control that takes Tab is one stop, its own parts (an edit's
    // viewport, a combo box's edit) go with it; a group's controls go
    // together where the group stands.
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
      order << w;
    else
      collectInReadingOrder(w, order);
  }
}

} // namespace

void orderTabByLayout(QWidget *client) {
  if (!client || client->property(kOwnTabOrder).toBool())
    return;
  QList<QWidget *> order;
  collectInReadingOrder(client, order);
  for (qsizetype i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
}

void installTabToSeen() {
  static QPointer<TabToSeen> filter;
  if (filter || !qApp)
    return;
  filter = new TabToSeen(qApp);
  qApp->installEventFilter(filter);
}

} // namespace ui

#include "ui/focus.h"

#include "ui/color.h"
#include "ui/form.h"
#include "ui/surface.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QTextEdit>

namespace ui {

namespace {

// The widget Tab goes round: the window, or the hosted window, that holds `w`.
QWidget *tabRoot(QWidget *w) {
  while (w && !w->isWindow() && w->windowType() != Qt::SubWindow)
    w = w->parentWidget();
  return w;
}

// Whether `w` lies in one of the program's windows (not a message box or menu).
bool inProgramWindow(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (SurfaceHooks *hooks = surfaceHooks(w); hooks && dynamic_cast<Form *>(hooks->owner))
      return true;
  return false;
}

bool takesTab(QWidget *w, QWidget *root) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
         w->isVisible() && tabRoot(w) == root && canBeSeen(w);
}

// The next control round the window's Tab order that a person can see.
QWidget *nextSeen(QWidget *from, bool forward) {
  QWidget *root = tabRoot(from);
  for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
       w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
    if (root && root->isAncestorOf(w) && takesTab(w, root))
      return w;
  return nullptr;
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
    if (QWidget *next = nextSeen(focus, forward))
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
};

// Draws the mark over what the widget painted, while its control has the focus.
class FocusMark : public QObject {
public:
  FocusMark(QWidget *control, QWidget *canvas) : QObject(control), control_(control) {
    canvas_ = canvas;
    control->installEventFilter(this);
    if (canvas != control)
      canvas->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (watched == control_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
      canvas_->update();
      return false;
    }
    if (watched != canvas_ || e->type() != QEvent::Paint || painting_ || !control_->hasFocus())
      return false;
    // The widget paints first; the mark goes over it.
    // Sent again rather than handled here, so a list's viewport still paints
    // through its scroll area.
    painting_ = true;
    QCoreApplication::sendEvent(canvas_, e);
    painting_ = false;
    QPainter p(canvas_);
    const QRect r = canvas_->rect();
    const int inset = std::min(r.width(), r.height()) >= 12 ? 3 : 1;
    const QRect mark = r.adjusted(inset, inset, -inset - 1, -inset - 1);
    p.setPen(QPen(kLightText, 1));
    p.drawRect(mark);
    QPen dots(QColor(Qt::black), 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    p.setPen(dots);
    p.drawRect(mark);
    return true;
  }

private:
  QWidget *control_;
  QWidget *canvas_ = nullptr;
  bool painting_ = false;
};

} // namespace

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

void installTabToSeenControls() {
  static QPointer<TabToSeen> filter;
  if (filter || !qApp)
    return;
  filter = new TabToSeen(qApp);
  qApp->installEventFilter(filter);
}

void installFocusMark(QWidget *w) {
  // Text boxes and editable combo boxes show their caret.
  if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
      qobject_cast<QTextEdit *>(w))
    return;
  if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->isEditable())
    return;
  if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
    new FocusMark(w, area->viewport());
  else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QScrollBar *>(w))
    new FocusMark(w, w);
}

} // namespace ui

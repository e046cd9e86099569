#include "ui/focus.h"

#include "ui/color.h"
#include "ui/device_pixels.h"
#include "ui/form.h"
#include "ui/surface.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QTimer>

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

// While the person's Tab or Shift+Tab, or code on purpose, moves the focus.
bool movingOnPurpose = false;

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
    if (QWidget *next = nextSeen(focus, forward)) {
      const QScopedValueRollback<bool> onPurpose(movingOnPurpose, true);
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
  }
};

// Keeps the focus where the person (or the program on purpose) put it. Qt
// moves it by itself: a hosted window passes it on to its next control
// after a change of state (a stale Tab of its own), a window coming back
// gives it to whatever its focus drifted to while it was hidden, a window
// closing leaves no window active where no window manager picks the next.
// Each program window remembers its control, and a focus that arrives by
// itself goes back to it, at once or once its window's change is done; a
// window that closes hands the activation back to the window active before.
class FocusKeeper : public QObject {
public:
  explicit FocusKeeper(QObject *parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
      if (!now && old && !restoring_)
        focusLost(old);
    });
  }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
    case QEvent::FocusIn:
      return focusIn(qobject_cast<QWidget *>(watched), static_cast<QFocusEvent *>(e)->reason());
    case QEvent::WindowActivate:
      if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow()) {
        if (!w->isVisible()) {
          // Activated as it went (a menu, where the platform is late).
          giveBackActivation();
        } else if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) {
          activated_.removeAll(nullptr);
          activated_.removeAll(w);
          activated_.append(w);
        }
      }
      return false;
    case QEvent::Hide:
      if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && !restoring_)
        windowGone(w);
      return false;
    default:
      return false;
    }
  }

private:
  // Whether the focus came by itself: a Tab no person pressed (a hosted
  // window passing it on, a hidden control's window passing it along) or a
  // window coming back to the control its focus drifted to.
  static bool byItself(Qt::FocusReason reason, const QWidget *kept) {
    if (movingOnPurpose)
      return false;
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    return (tab && !canTake(kept)) || reason == Qt::ActiveWindowFocusReason;
  }

  static bool canTake(const QWidget *w) {
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  }

  bool focusIn(QWidget *w, Qt::FocusReason reason) {
    if (!w || restoring_ || w->isWindow() || w->windowType() == Qt::SubWindow ||
        !inProgramWindow(w) || reason == Qt::PopupFocusReason)
      return false;
    QWidget *root = tabRoot(w);
    QPointer<QWidget> &kept = kept_[root];
    if (!kept || kept == w || tabRoot(kept) != root || !byItself(reason, kept)) {
      kept = w;
      return false;
    }
    if (canTake(kept)) {
      // Back where it was; the control it drifted to never takes it (a text
      // box would select its text for a focus that came by Tab).
      const QScopedValueRollback<bool> guard(restoring_, true);
      kept->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // Hidden for the moment (its window changing state): back to it once
    // the change is done.
    QTimer::singleShot(0, this, [this, root = QPointer<QWidget>(root)] { restoreLater(root); });
    return false;
  }

  void restoreLater(QWidget *root) {
    if (!root)
      return;
    QPointer<QWidget> &kept = kept_[root];
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus == kept || tabRoot(focus) != root)
      return;
    if (canTake(kept)) {
      const QScopedValueRollback<bool> guard(restoring_, true);
      kept->setFocus(Qt::OtherFocusReason);
    } else if (root->isVisible() && !(root->windowState() & Qt::WindowMinimized)) {
      // The control went for good (hidden in a window still shown): the
      // focus stays where Qt put it. Hidden with its window, it is kept.
      kept = focus;
    }
  }

  // The control with the focus was hidden and Qt found no other: the next
  // control round the window that a person can see takes it, as Tab would.
  void focusLost(QWidget *old) {
    QWidget *window = old->window();
    if (!inProgramWindow(old) || QApplication::activeWindow() != window ||
        QApplication::activePopupWidget())
      return;
    if (QWidget *next = nextSeen(old, true)) {
      const QScopedValueRollback<bool> guard(restoring_, true);
      next->setFocus(Qt::OtherFocusReason);
      kept_[tabRoot(next)] = next;
    }
  }

  void windowGone(QWidget *window) {
    activated_.removeAll(window);
    kept_.remove(window);
    giveBackActivation();
  }

  // Where no shown window is active once the events in hand are done, the
  // window active before takes the keyboard back, its control with it.
  void giveBackActivation() {
    activated_.removeAll(nullptr);
    if (activated_.isEmpty())
      return;
    QTimer::singleShot(0, this, [beneath = activated_.last()] {
      QWidget *active = QApplication::activeWindow();
      if (beneath && beneath->isVisible() && (!active || !active->isVisible()))
        beneath->activateWindow();
    });
  }

  bool restoring_ = false;
  // Each window's (or hosted window's) control, by the window.
  QHash<QWidget *, QPointer<QWidget>> kept_;
  QList<QPointer<QWidget>> activated_;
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
    // In whole device pixels, so the dots stay dots at every scale.
    const DevicePixels device(p);
    device.dottedFrame(device.rect(QRectF(markRect()).adjusted(0, 0, 1, 1)), device.width(),
                       kLightText, Qt::black);
    return true;
  }

private:
  // Where the mark goes, clear of any text: round a list's current row,
  // round a check box's or option button's caption, else just inside the
  // control.
  QRect markRect() const {
    const QRect r = canvas_->rect();
    const QRect inside = r.adjusted(0, 0, -1, -1);
    if (auto *view = qobject_cast<QAbstractItemView *>(control_))
      if (const QModelIndex current = view->currentIndex(); current.isValid())
        if (QRect row = view->visualRect(current).adjusted(0, 0, -1, -1) & inside; !row.isEmpty())
          return row;
    auto *button = qobject_cast<QAbstractButton *>(control_);
    const bool check = qobject_cast<QCheckBox *>(control_);
    if (button && (check || qobject_cast<QRadioButton *>(control_)) && !button->text().isEmpty() &&
        button->icon().isNull()) {
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = button->text();
      const QRect contents = button->style()->subElementRect(
          check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
      const QRect text = button->fontMetrics().boundingRect(
          contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, button->text());
      // A box too narrow to show its caption is marked inside as a button is.
      if (const QRect mark = text.adjusted(-2, -1, 1, 0) & inside;
          contents.width() >= button->fontMetrics().averageCharWidth() * 2 && !mark.isEmpty())
        return mark;
    }
    if (control_->property(kMarkAtEdge).toBool())
      return inside;
    const int inset = std::min(r.width(), r.height()) >= 12 ? 3 : 1;
    return r.adjusted(inset, inset, -inset - 1, -inset - 1);
  }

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

void installFocusRules() {
  static QPointer<TabToSeen> filter;
  if (filter || !qApp)
    return;
  filter = new TabToSeen(qApp);
  qApp->installEventFilter(filter);
  qApp->installEventFilter(new FocusKeeper(filter));
}

void setFocusOnPurpose(QWidget *w) {
  const QScopedValueRollback<bool> onPurpose(movingOnPurpose, true);
  w->setFocus(Qt::OtherFocusReason);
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
  else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QScrollBar *>(w) ||
           w->property(kMarkAtEdge).toBool())
    new FocusMark(w, w);
}

} // namespace ui

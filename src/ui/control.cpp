// What every control shares: place, visibility, events, and for windowed
// controls the widget.
#include "ui/control.h"

#include "ui/art_catalog.h"
#include "ui/control_parts.h"
#include "ui/focus_keeper.h"
#include "ui/focus_mark.h"
#include "ui/form.h"
#include "ui/surface.h"
#include "ui/timer_pace.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

namespace ui {

// ---- Control ---------------------------------------------------------------

Control::Control(Form &form, Container *container, QString name, int index)
    : form_(form), container_(container), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

// The base control has no widget of its own, so after storing the twips rectangle it has its
// container's surface repainted to show the change.
void Control::move(double l, double t, double w, double h) {
  rect_ = {l, t, w, h};
  repaintContainer();
}

// Each of the four values is converted and rounded on its own, so the width is not derived from a
// rounded right edge.
QRect Control::pixelRect() const {
  return QRect(px(rect_.left), px(rect_.top), px(rect_.width), px(rect_.height));
}

void Control::setVisible(bool v) {
  visible_ = v;
  repaintContainer();
}

void Control::setEnabled(bool v) { enabled_ = v; }

void Control::setToolTip(const QString &t) { toolTip_ = t; }

// Children are kept front first, and windowless ones are painted from the back of the list, so
// moving this control to the list's head puts it over its siblings once the surface is repainted.
void Control::zOrder() {
  if (container_)
    container_->bringToFront(this);
  repaintContainer();
}

QString Control::accessibleName() const { return designedName(); }

void Control::detachHandlers() {
  onClick = onDblClick = onGotFocus = onTabbedInto = onLostFocus = onChange = nullptr;
  onMouseMove = nullptr;
}

void Control::applyProps(const Props &p) {
  visible_ = p.visible;
  enabled_ = p.enabled;
  toolTip_ = p.toolTip;
  designName_ = p.accessibleName;
}

// The repaint goes through the timer pace rather than straight to the widget; a control with no
// container, or whose container has no surface, asks for nothing.
void Control::repaintContainer() const {
  if (container_ && container_->surface())
    TimerPace::instance().repaint(container_->surface());
}

// ---- windowed ---------------------------------------------------------------------

namespace {

// Focus changes reach the control's GotFocus and LostFocus handlers.
class FocusRelay : public QObject {
public:
  FocusRelay(Control *c, QObject *parent) : QObject(parent), control_(c) {}
  Control *control_;

protected:
  // Returning false in every case lets the widget handle its own focus events as usual.
  bool eventFilter(QObject *, QEvent *e) override {
    if (!control_)
      return false;
    if (e->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
      const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
      // Both handlers are copied before either runs, so whatever GotFocus does to this control's
      // handlers does not change which of them run now.
      const auto got = control_->onGotFocus;
      const auto tabbedInto = tabbed ? control_->onTabbedInto : nullptr;
      if (got)
        got();
      if (tabbedInto)
        tabbedInto();
    } else if (e->type() == QEvent::FocusOut && control_->onLostFocus)
      control_->onLostFocus();
    return false;
  }
};

} // namespace

// Only the colours the design names are set; without a back colour the widget keeps its palette
// and does not fill its own background.
void applyColors(QWidget *w, const Props &p, QPalette::ColorRole backRole,
                 QPalette::ColorRole foreRole) {
  QPalette pal = w->palette();
  if (p.backColor) {
    pal.setColor(backRole, *p.backColor);
    // Buttons, check boxes and option buttons fill their background from
    // their own role, not the window's.
    pal.setColor(w->backgroundRole(), *p.backColor);
    w->setAutoFillBackground(true);
  }
  if (p.foreColor)
    pal.setColor(foreRole, *p.foreColor);
  w->setPalette(pal);
}

QWidget *parentWidget(Container *c) { return c ? c->surface() : nullptr; }

// Members of a control array get their index in the object name: name "Cmd" with index 2 gives
// "Cmd(2)", and index -1 gives just "Cmd".
WindowedControl::WindowedControl(Form &form, Container *container, QString name, int index,
                                 QWidget *w)
    : Control(form, container, std::move(name), index), widget_(w) {
  w->setObjectName(name_ + (index >= 0 ? QStringLiteral("(%1)").arg(index) : QString()));
  relayFocus(w);
}

// The relay has no Qt parent; it lives in relays_ and is deleted by this control's destructor.
void WindowedControl::relayFocus(QWidget *w) { installFilter(w, new FocusRelay(this, nullptr)); }

void WindowedControl::installFilter(QWidget *w, QObject *filter) {
  w->installEventFilter(filter);
  relays_.emplace_back(w, filter);
}

WindowedControl::~WindowedControl() {
  // The QPointer is null if the widget has already gone; the filter is removed only from a live
  // widget, and it is deleted either way.
  for (auto &[w, relay] : relays_) {
    if (w)
      w->removeEventFilter(relay);
    delete relay;
  }
  if (widget_) {
    // The widget goes with its window; it must not call back into this control.
    // Only this control's own connections (made with the widget as context):
    // others, like the accessibility cache's watch for the widget's end, must
    // stay or what they keep for the widget is never freed.
    QObject::disconnect(widget_, nullptr, widget_, nullptr);
    // A surface left behind drops its links to this control, so later paints and clicks find no
    // owner and stop there.
    if (auto *hooks = surfaceHooks(widget_)) {
      hooks->owner = nullptr;
      hooks->keeper = nullptr;
      hooks->self = nullptr;
      hooks->pressed = nullptr;
    }
  }
}

// The widget repaints itself when its geometry changes, so no container repaint is needed here.
void WindowedControl::move(double l, double t, double w, double h) {
  rect_ = {l, t, w, h};
  if (widget_)
    widget_->setGeometry(pixelRect());
}

void WindowedControl::setVisible(bool v) {
  visible_ = v;
  if (widget_)
    widget_->setVisible(v);
}

void WindowedControl::setEnabled(bool v) {
  enabled_ = v;
  if (widget_)
    widget_->setEnabled(v);
}

void WindowedControl::setToolTip(const QString &t) {
  toolTip_ = t;
  if (widget_) {
    widget_->setToolTip(t);
    // The tooltip becomes the accessible description only while the widget has no accessible name.
    if (widget_->accessibleName().isEmpty())
      widget_->setAccessibleDescription(t);
  }
}

void WindowedControl::zOrder() {
  if (container_)
    container_->bringToFront(this);
  else if (widget_)
    widget_->raise();
}

// The design's accessible name is set before the tooltip, so a named widget does not also take the
// tooltip as its description; visibility comes last, once everything else is set.
void WindowedControl::applyProps(const Props &p) {
  Control::applyProps(p);
  widget_->setFont(toQFont(p.font.value_or(Font{})));
  widget_->setEnabled(p.enabled);
  if (!p.accessibleName.isEmpty())
    setAccessibleName(p.accessibleName);
  // A control that can take the focus gets a focus mark; one that cannot has no focus policy at
  // all.
  if (!p.focusable)
    widget_->setFocusPolicy(Qt::NoFocus);
  else
    installFocusMark(widget_);
  if (!p.toolTip.isEmpty())
    setToolTip(p.toolTip);
  if (p.hand) {
    // If the art catalogue yields no hand cursor image, the standard pointing hand is used
    // instead.
    const QCursor hand = artCursor(QStringLiteral("cursor-hand"));
    widget_->setCursor(hand.pixmap().isNull() ? QCursor(Qt::PointingHandCursor) : hand);
  } else if (!p.cursor.isEmpty()) {
    widget_->setCursor(artCursor(p.cursor));
  }
  widget_->setVisible(p.visible);
}

void WindowedControl::syncFromWidget() {
  if (widget_) {
    const QRect g = widget_->geometry();
    // The layout sets the width; the height stays as designed in twips.
    rect_ = {toTwips(g.x()), toTwips(g.y()), toTwips(g.width()), rect_.height};
  }
}

void WindowedControl::setAccessibleName(const QString &n) {
  if (!widget_)
    return;
  widget_->setAccessibleName(n);
  // The edit part of a combo box takes the focus, so it carries the name too.
  if (auto *cb = qobject_cast<QComboBox *>(widget_.data()); cb && cb->lineEdit())
    cb->lineEdit()->setAccessibleName(n);
}

// A name on the widget, such as one given from a caption label, comes before the designed name or
// the tooltip.
QString WindowedControl::accessibleName() const {
  const QString n = widget_ ? widget_->accessibleName() : QString();
  return n.isEmpty() ? Control::accessibleName() : n;
}

void WindowedControl::setFocus() {
  if (widget_)
    setFocusOnPurpose(widget_);
}

} // namespace ui

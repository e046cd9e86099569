#include "ui/controls.h"

#include "ui/art_catalog.h"
#include "ui/form.h"
#include "ui/surface.h"
#include "ui/timer_pace.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {
qint64 area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }
} // namespace

// ---- Control ---------------------------------------------------------------

Control::Control(Form &form, Container *container, QString name, int index)
    : form_(form), container_(container), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

void Control::move(double l, double t, double w, double h) {
  rect_ = {l, t, w, h};
  repaintContainer();
}

QRect Control::pixelRect() const {
  return QRect(px(rect_.left), px(rect_.top), px(rect_.width), px(rect_.height));
}

void Control::setVisible(bool v) {
  visible_ = v;
  repaintContainer();
}

void Control::setEnabled(bool v) { enabled_ = v; }

void Control::setToolTip(const QString &t) { toolTip_ = t; }

void Control::zOrder() {
  if (container_)
    container_->bringToFront(this);
  repaintContainer();
}

QString Control::accessibleName() const { return designName_.isEmpty() ? toolTip_ : designName_; }

void Control::applyProps(const Props &p) {
  visible_ = p.visible;
  enabled_ = p.enabled;
  toolTip_ = p.toolTip;
  designName_ = p.accessibleName;
}

void Control::repaintContainer() const {
  if (container_ && container_->surface())
    TimerPace::instance().repaint(container_->surface());
}

// ---- windowless --------------------------------------------------------------

WindowlessControl::~WindowlessControl() {
  if (accessibleId_)
    QAccessible::deleteAccessibleInterface(accessibleId_);
}

bool WindowlessControl::hitTest(QPoint pixel) const {
  return visible_ && pixelRect().contains(pixel);
}

void WindowlessControl::move(double l, double t, double w, double h) {
  const QRect before = paintArea();
  rect_ = {l, t, w, h};
  const QRect after = paintArea();
  const QRect both = before.united(after);
  if (area(both) <= 2 * (area(before) + area(after))) {
    repaintArea(both);
  } else { // far apart: two rectangles, not all between them
    repaintArea(before);
    repaintArea(after);
  }
}

void WindowlessControl::setVisible(bool v) {
  if (v != visible_)
    Control::setVisible(v);
}

// Animations change a few small controls on a large container many times a
// second: repainting (and sending to the display) all of it would cost more
// than everything else they do.
void WindowlessControl::repaintArea(const QRect &r) const {
  if (container_ && container_->surface() && !r.isEmpty())
    TimerPace::instance().repaint(container_->surface(), r);
}

void WindowlessControl::repaintArea(const QRegion &region) const {
  // Each rectangle is painted and sent to the display on its own, so a small
  // region, or one that fills most of its bounds, goes as one rectangle.
  const QRect bounds = region.boundingRect();
  qint64 covered = 0;
  for (const QRect &r : region)
    covered += area(r);
  if (area(bounds) <= 64 * 64 || area(bounds) <= 2 * covered) {
    repaintArea(bounds);
    return;
  }
  for (const QRect &r : region)
    repaintArea(r);
}

void Label::setCaption(const QString &c) {
  caption_ = c;
  repaintContainer();
}

void Label::setForeColor(const QColor &c) {
  fore_ = c;
  repaintContainer();
}

void Label::applyProps(const Props &p) {
  Control::applyProps(p);
  caption_ = p.caption;
  font_ = toQFont(p.font.value_or(Font{}));
  fore_ = p.foreColor.value_or(QColor(Qt::black));
  if (!p.transparent)
    back_ = p.backColor.value_or(buttonFace());
  align_ = p.alignment;
  wordWrap_ = p.wordWrap;
  border_ = p.border;
}

void Label::paint(QPainter &p) const {
  const QRect r = pixelRect();
  if (back_)
    p.fillRect(r, *back_);
  if (border_) {
    p.setPen(Qt::darkGray);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.setFont(font_);
  p.setPen(fore_);
  int flags = Qt::AlignTop;
  flags |= align_ == Align::Center  ? Qt::AlignHCenter
           : align_ == Align::Right ? Qt::AlignRight
                                    : Qt::AlignLeft;
  if (wordWrap_)
    flags |= Qt::TextWordWrap;
  p.save();
  p.setClipRect(r);
  p.drawText(r, flags, caption_);
  p.restore();
}

void Image::setPicture(const QString &artName) {
  picture_ = artName;
  pixmap_ = artName.isEmpty() ? QPixmap() : artPixmap(artName);
  repaintContainer();
}

void Image::setPixmap(const QPixmap &pm) {
  pixmap_ = pm;
  repaintContainer();
}

void Image::applyProps(const Props &p) {
  Control::applyProps(p);
  stretch_ = p.stretch;
  picture_ = p.picture;
  pixmap_ = picture_.isEmpty() ? QPixmap() : artPixmap(picture_);
}

QRect Image::paintArea() const {
  const QRect r = pixelRect();
  return stretch_ || pixmap_.isNull()
             ? r
             : QRect(r.topLeft(), pixmap_.deviceIndependentSize().toSize());
}

void Image::paint(QPainter &p) const {
  if (pixmap_.isNull())
    return;
  const QRect r = pixelRect();
  // A stretched picture is drawn from its SVG at the size shown, never by
  // scaling the bitmap made for its catalogue size.
  if (stretch_ && !picture_.isEmpty() && pixmap_.deviceIndependentSize().toSize() != r.size())
    p.drawPixmap(r, artPixmap(picture_, r.size()));
  else if (stretch_)
    p.drawPixmap(r, pixmap_);
  else
    p.drawPixmap(r.topLeft(), pixmap_);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  rect_ = {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  repaintContainer();
}

void Line::setBorderColor(const QColor &c) {
  color_ = c;
  repaintContainer();
}

void Line::setBorderWidth(int w) {
  width_ = std::max(1, w);
  repaintContainer();
}

QRect Line::paintArea() const {
  // The pixels from the start to the end, and the width's rows or columns.
  const QPoint a(static_cast<int>(std::floor(x1_ / 15)), static_cast<int>(std::floor(y1_ / 15)));
  const QPoint b(static_cast<int>(std::floor(x2_ / 15)), static_cast<int>(std::floor(y2_ / 15)));
  return QRect(a, b).normalized().adjusted(-1, -1, width_ + 1, width_ + 1);
}

void Line::paint(QPainter &p) const {
  // A wider line covers that many pixel rows (or columns) from its start.
  const double centre = width_ / 2.0;
  p.setPen(width_ == 1 ? QPen(color_, 1) : QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(std::floor(x1_ / 15) + centre, std::floor(y1_ / 15) + centre),
             QPointF(std::floor(x2_ / 15) + centre, std::floor(y2_ / 15) + centre));
}

void Shape::setFillColor(const QColor &c) {
  fillColor_ = c;
  repaintArea(paintArea());
}

void Shape::move(double l, double t, double w, double h) {
  const QRect before = pixelRect();
  rect_ = {l, t, w, h};
  const QRect after = pixelRect();
  const QRect both = before.united(after);
  if (kind_ == Kind::Oval || area(both) <= 64 * 64) { // a small block sliding along
    repaintArea(both);
    return;
  }
  // A rectangle paints a pixel by whether it lies in its fill (all but the
  // last row and column) and whether it lies on its border; the fill's colour
  // and pattern depend on the pixel's place alone. Only pixels for which one
  // of the two changes are repainted: a curtain that shrinks by a few rows
  // redraws those rows, not all it still covers (nor its sides, whose tall
  // thin strips Qt would hand to its thread pool).
  const auto fill = [](const QRect &r) { return QRegion(r.adjusted(0, 0, -1, -1)); };
  const auto border = [](const QRect &r) { return QRegion(r) - r.adjusted(1, 1, -1, -1); };
  repaintArea(fill(before).xored(fill(after)) + border(before).xored(border(after)));
}

namespace {

// Fills in bands of a few rows. A raster operation or a line pattern takes
// Qt's span path, which hands any batch of more than 95 rows to worker threads;
// a block that moves 66 times a second would wake them on every move.
void fillInBands(QPainter &p, const QRect &r, const QBrush &brush) {
  constexpr int kBand = 64;
  for (int y = r.top(); y <= r.bottom(); y += kBand)
    p.fillRect(QRect(r.left(), y, r.width(), std::min(kBand, r.bottom() - y + 1)), brush);
}

} // namespace

void Shape::paint(QPainter &p) const {
  const QRect r = pixelRect();
  p.save();
  if (merge_)
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  QBrush brush = Qt::NoBrush;
  switch (fill_) {
  case Fill::Transparent:
    break;
  case Fill::Solid:
    brush = QBrush(fillColor_);
    break;
  case Fill::VerticalLines:
    brush = QBrush(fillColor_, Qt::VerPattern);
    break;
  case Fill::HorizontalLines:
    brush = QBrush(fillColor_, Qt::HorPattern);
    break;
  }
  // The inside covers all but the last column and row; the border runs round
  // the whole rectangle, over the inside's first column and row.
  const QRect inner = r.adjusted(0, 0, -1, -1);
  if (kind_ == Kind::Oval) {
    if (back_ && fill_ != Fill::Solid) {
      p.setPen(Qt::NoPen);
      p.setBrush(*back_);
      p.drawEllipse(inner);
    }
    p.setBrush(brush);
    p.setPen(borderVisible_ ? QPen(border_, 1) : QPen(Qt::NoPen));
    p.drawEllipse(inner);
  } else if (!r.isEmpty()) {
    if (back_ && fill_ != Fill::Solid)
      fillInBands(p, inner, *back_);
    if (fill_ != Fill::Transparent)
      fillInBands(p, inner, brush);
    if (borderVisible_) {
      const QBrush pen(border_);
      fillInBands(p, {r.left(), r.top(), r.width(), 1}, pen);
      fillInBands(p, {r.left(), r.bottom(), r.width(), 1}, pen);
      fillInBands(p, {r.left(), r.top(), 1, r.height()}, pen);
      fillInBands(p, {r.right(), r.top(), 1, r.height()}, pen);
    }
  }
  p.restore();
}

// ---- Container -----------------------------------------------------------------

void Container::removeChild(Control *c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Container::bringToFront(Control *c) {
  auto it = std::find(children_.begin(), children_.end(), c);
  if (it == children_.end())
    return;
  children_.erase(it);
  children_.insert(children_.begin(), c);
  if (QWidget *w = c->widget())
    w->raise();
}

void Container::restack() {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (QWidget *w = (*it)->widget())
      w->raise();
}

void Container::paintWindowless(QPainter &p, const QRegion &area) const {
  // A control outside the area would be clipped away whole, but drawing it
  // (its text laid out, its ellipse rasterized) would still cost: a small
  // repaint of the music stage drew all fourteen lights and butterflies.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto *wl = dynamic_cast<WindowlessControl *>(*it);
    if (wl && wl->visible() && (area.isEmpty() || area.intersects(wl->paintArea())))
      wl->paint(p);
  }
}

WindowlessControl *Container::windowlessAt(QPoint pixel) const {
  for (Control *c : children_) {
    auto *wl = dynamic_cast<WindowlessControl *>(c);
    if (wl && wl->hitTest(pixel))
      return wl;
  }
  return nullptr;
}

namespace {

// A caption as it is read out: no access-key marks, no trailing colon.
QString spokenCaption(QString c) {
  c.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  c.remove(QLatin1Char('&'));
  c.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  c = c.simplified();
  while (c.endsWith(QLatin1Char(':')))
    c.chop(1);
  return c.trimmed();
}

bool isField(const Control *c) {
  return dynamic_cast<const TextBox *>(c) || dynamic_cast<const ComboBox *>(c) ||
         dynamic_cast<const ListBox *>(c);
}

} // namespace

void Container::nameFieldsByCaptions() {
  // A caption sits beside or over its field; farther off it belongs to something else.
  constexpr double slack = 60, reach = 1800;
  for (Control *c : children_) {
    auto *field = dynamic_cast<WindowedControl *>(c);
    if (!field || !isField(c) || !field->widget())
      continue;
    QString best = field->widget()->accessibleName();
    const bool named = !best.isEmpty();
    const TRect f = c->rect();
    double bestGap = reach;
    for (Control *o : children_) {
      auto *label = named ? nullptr : dynamic_cast<Label *>(o);
      const QString caption = label ? spokenCaption(label->caption()) : QString();
      if (caption.isEmpty())
        continue;
      const TRect r = label->rect();
      const bool sameRow = r.top < f.top + f.height && f.top < r.top + r.height;
      const bool sameColumn = r.left < f.left + f.width && f.left < r.left + r.width;
      double gap;
      // A label's box may run on under its field; where its text starts is what counts.
      if (sameRow && r.left < f.left)
        gap = f.left - (r.left + r.width);
      else if (sameColumn && r.top < f.top && r.top + r.height <= f.top + slack)
        gap = f.top - (r.top + r.height);
      else
        continue;
      gap = std::max(gap, 0.0);
      if (gap <= reach && (best.isEmpty() || gap < bestGap)) {
        best = caption;
        bestGap = gap;
      }
    }
    if (best.isEmpty())
      best = field->toolTip();
    // A field alone under a frame's caption, such as a list, goes by that caption.
    if (auto *frame = dynamic_cast<Frame *>(this); best.isEmpty() && frame)
      best = spokenCaption(frame->caption());
    if (!best.isEmpty())
      field->setAccessibleName(best);
  }
}

std::vector<WindowlessControl *> Container::windowlessChildren() const {
  std::vector<WindowlessControl *> out;
  for (Control *c : children_)
    if (auto *wl = dynamic_cast<WindowlessControl *>(c))
      out.push_back(wl);
  return out;
}

double Container::scaleWidth() const { return surface() ? surface()->width() * 15.0 : 0; }
double Container::scaleHeight() const { return surface() ? surface()->height() * 15.0 : 0; }

// ---- surfaces --------------------------------------------------------------------

SurfaceHooks *surfaceHooks(QWidget *w) { return dynamic_cast<SurfaceHooks *>(w); }

void SurfaceHooks::paint(QWidget *w, const QRegion &area) const {
  QPainter p(w);
  if (!background.isNull())
    p.drawPixmap(0, 0, background);
  if (keeper && !keeper->picturePixmap().isNull())
    p.drawPixmap(0, 0, keeper->picturePixmap());
  if (keeper && !keeper->image().isNull())
    p.drawImage(0, 0, keeper->image());
  if (owner)
    owner->paintWindowless(p, area);
}

void SurfaceHooks::press(QMouseEvent *e) {
  pressed = owner ? owner->windowlessAt(e->position().toPoint()) : nullptr;
}

void SurfaceHooks::release(QMouseEvent *e) {
  if (!owner)
    return;
  WindowlessControl *hit = owner->windowlessAt(e->position().toPoint());
  Control *target = hit ? static_cast<Control *>(hit) : self;
  if (hit && hit != pressed)
    target = nullptr;
  pressed = nullptr;
  if (target && target->enabled() && target->onClick)
    target->onClick();
}

void SurfaceHooks::doubleClick(QMouseEvent *e) {
  if (!owner)
    return;
  WindowlessControl *hit = owner->windowlessAt(e->position().toPoint());
  Control *target = hit ? static_cast<Control *>(hit) : self;
  if (target && target->enabled() && target->onDblClick)
    target->onDblClick();
}

void SurfaceHooks::mouseMove(QMouseEvent *e) {
  if (!owner)
    return;
  WindowlessControl *hit = owner->windowlessAt(e->position().toPoint());
  Control *target = hit ? static_cast<Control *>(hit) : self;
  if (!target || !target->onMouseMove)
    return;
  const QPoint local = e->position().toPoint() - (hit ? hit->pixelRect().topLeft() : QPoint());
  int button = 0;
  if (e->buttons() & Qt::LeftButton)
    button |= 1;
  if (e->buttons() & Qt::RightButton)
    button |= 2;
  int shift = 0;
  if (e->modifiers() & Qt::ShiftModifier)
    shift |= 1;
  if (e->modifiers() & Qt::ControlModifier)
    shift |= 2;
  target->onMouseMove(button, shift, local.x() * 15.0, local.y() * 15.0);
}

// ---- windowed ---------------------------------------------------------------------

namespace {

// Focus changes reach the control's GotFocus and LostFocus handlers.
class FocusRelay : public QObject {
public:
  FocusRelay(Control *c, QObject *parent) : QObject(parent), control_(c) {}
  Control *control_;

protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (!control_)
      return false;
    if (e->type() == QEvent::FocusIn && control_->onGotFocus)
      control_->onGotFocus();
    else if (e->type() == QEvent::FocusOut && control_->onLostFocus)
      control_->onLostFocus();
    return false;
  }
};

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

// A click as the user makes it: the left button pressed and released inside
// the widget, whether or not it already had the focus. The release that ends
// a double-click is no second click.
class ClickRelay : public QObject {
public:
  explicit ClickRelay(Control *c) : control_(c) {}

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    const auto type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
      return false;
    auto *me = static_cast<QMouseEvent *>(e);
    if (me->button() != Qt::LeftButton)
      return false;
    if (type == QEvent::MouseButtonPress) {
      pressed_ = true;
    } else if (type == QEvent::MouseButtonDblClick) {
      pressed_ = false;
    } else {
      const bool inside =
          static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint());
      const bool click = pressed_ && inside;
      pressed_ = false;
      if (click && control_->enabled() && control_->onClick)
        control_->onClick();
    }
    return false;
  }

private:
  Control *control_;
  bool pressed_ = false;
};

// An option button or check box with a picture is drawn as a button that
// shows only the picture and looks pressed in while it is on.
void showPictureOnly(QAbstractButton *b, const QString &picture) {
  const QPixmap pm = artPixmap(picture);
  b->setIcon(QIcon(pm));
  // In logical pixels: the picture is rendered at the screen's pixel ratio.
  b->setIconSize(pm.deviceIndependentSize().toSize());
  const char *kind = qobject_cast<QRadioButton *>(b) ? "QRadioButton" : "QCheckBox";
  b->setStyleSheet(QStringLiteral("%1::indicator { width: 0px; height: 0px; }"
                                  "%1 { border: 1px outset palette(mid); spacing: 0px; }"
                                  "%1:checked { border-style: inset; background: palette(mid); }")
                       .arg(QLatin1String(kind)));
}

// The edit part of a combo box. A name typed in and confirmed with Enter or
// by leaving the box selects its row, but that is no pick from the list:
// the combo box's Click comes only from the list or the arrow keys.
class ComboEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  bool typing = false;

protected:
  void keyPressEvent(QKeyEvent *e) override {
    typing = true;
    QLineEdit::keyPressEvent(e);
    typing = false;
  }
  void focusOutEvent(QFocusEvent *e) override {
    typing = true;
    QLineEdit::focusOutEvent(e);
    typing = false;
  }
};

// The length of a text as text() reads it: a line break counts twice.
int crlfLength(const QString &plain) {
  return static_cast<int>(plain.size() + plain.count(QLatin1Char('\n')));
}

// The list widget of a ListBox: clicks and double-clicks are delivered in the
// order a user makes them, whatever events the platform sends.
class ListWidget : public QListWidget {
public:
  explicit ListWidget(QWidget *parent) : QListWidget(parent) {
    // The mouse's clicks are announced on release; a row selected with the
    // keyboard or by code is announced at once. The selection, not the current
    // row: the focus arriving by Tab makes a row current without selecting it,
    // and that is no click.
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      if (!mouse_ && !selectedItems().isEmpty())
        fireClick();
    });
  }
  ListBox *box = nullptr;

protected:
  void mousePressEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    QListWidget::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
      return;
    afterDouble_ = false;
    pressRow_ = rowAt(e);
    if (pressRow_ != clickedRow_)
      clickedRow_ = -1;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    QListWidget::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    QListWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
      return;
    const int row = rowAt(e);
    // Pressed on one row and dragged to another, the click goes to the row
    // the drag selected.
    const bool click = !afterDouble_ && row >= 0 && (row == pressRow_ || row == currentRow());
    afterDouble_ = false;
    pressRow_ = -1;
    if (click) {
      clickedRow_ = row;
      fireClick();
    }
  }
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    const int row = e->button() == Qt::LeftButton ? rowAt(e) : -1;
    if (row < 0) {
      QListWidget::mouseDoubleClickEvent(e);
      return;
    }
    // A double-click whose first click did not reach the row: select it and
    // deliver that click first.
    if (clickedRow_ != row) {
      setCurrentRow(row);
      fireClick();
    }
    clickedRow_ = -1;
    pressRow_ = -1;
    afterDouble_ = true;
    if (box && box->enabled() && box->onDblClick)
      box->onDblClick();
  }

private:
  int rowAt(QMouseEvent *e) const { return indexAt(e->position().toPoint()).row(); }
  void fireClick() {
    if (box && box->enabled() && box->onClick)
      box->onClick();
  }
  bool mouse_ = false; // inside a mouse event
  bool afterDouble_ = false;
  int pressRow_ = -1;
  int clickedRow_ = -1;
};

// Enter and Return click a focused button as the space bar does, in every
// window (Qt does so only for buttons in dialogs), so a window can be worked
// from the keyboard.
class FormButton : public QPushButton {
public:
  using QPushButton::QPushButton;

protected:
  void keyPressEvent(QKeyEvent *e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      e->accept();
      if (!e->isAutoRepeat())
        click(); // may unload the window: nothing of this button is used after it
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

} // namespace

WindowedControl::WindowedControl(Form &form, Container *container, QString name, int index,
                                 QWidget *w)
    : Control(form, container, std::move(name), index), widget_(w) {
  w->setObjectName(name_ + (index >= 0 ? QStringLiteral("(%1)").arg(index) : QString()));
  relayFocus(w);
}

void WindowedControl::relayFocus(QWidget *w) { installFilter(w, new FocusRelay(this, nullptr)); }

void WindowedControl::installFilter(QWidget *w, QObject *filter) {
  w->installEventFilter(filter);
  relays_.emplace_back(w, filter);
}

WindowedControl::~WindowedControl() {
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
    if (auto *hooks = surfaceHooks(widget_)) {
      hooks->owner = nullptr;
      hooks->keeper = nullptr;
      hooks->self = nullptr;
      hooks->pressed = nullptr;
    }
  }
}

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

void WindowedControl::applyProps(const Props &p) {
  Control::applyProps(p);
  widget_->setFont(toQFont(p.font.value_or(Font{})));
  widget_->setEnabled(p.enabled);
  if (!p.accessibleName.isEmpty())
    setAccessibleName(p.accessibleName);
  if (!p.focusable)
    widget_->setFocusPolicy(Qt::NoFocus);
  if (!p.toolTip.isEmpty())
    setToolTip(p.toolTip);
  if (p.hand) {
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
    rect_ = {g.x() * 15.0, g.y() * 15.0, g.width() * 15.0, rect_.height};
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

QString WindowedControl::accessibleName() const {
  const QString n = widget_ ? widget_->accessibleName() : QString();
  return n.isEmpty() ? Control::accessibleName() : n;
}

void WindowedControl::setFocus() {
  if (widget_)
    widget_->setFocus(Qt::OtherFocusReason);
}

TextBox::TextBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      p.multiLine
                          ? static_cast<QWidget *>(new QPlainTextEdit(parentWidget(container)))
                          : static_cast<QWidget *>(new QLineEdit(parentWidget(container)))),
      maxLength_(p.maxLength) {
  applyProps(p);
  applyColors(widget_, p, QPalette::Base, QPalette::Text);
  if (p.multiLine) {
    multi_ = static_cast<QPlainTextEdit *>(widget_.data());
    multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (p.scrollBoth) {
      multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    // Tab moves on to the next control, as in a single-line box.
    multi_->setTabChangesFocus(true);
    multi_->setPlainText(p.text);
    installFilter(multi_->viewport(), new ClickRelay(this));
    QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
      enforceMaxLength();
      if (onChange)
        onChange();
    });
  } else {
    line_ = static_cast<QLineEdit *>(widget_.data());
    if (p.maxLength > 0)
      line_->setMaxLength(p.maxLength);
    if (p.password) {
      line_->setEchoMode(QLineEdit::Password);
      line_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    line_->setAlignment(p.alignment == Align::Center  ? Qt::AlignHCenter
                        : p.alignment == Align::Right ? Qt::AlignRight
                                                      : Qt::AlignLeft);
    line_->setText(p.text);
    line_->setCursorPosition(0);
    installFilter(line_, new ClickRelay(this));
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
      if (onChange)
        onChange();
    });
  }
}

QString TextBox::text() const {
  if (line_)
    return line_->text();
  // Line breaks read back as carriage return and line feed.
  return multi_ ? multi_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                : QString();
}

void TextBox::setText(const QString &t) {
  if (line_) {
    line_->setText(maxLength_ > 0 ? t.left(maxLength_) : t);
    line_->setCursorPosition(0);
  } else if (multi_) {
    QString plain = t;
    settingText_ = true;
    multi_->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    settingText_ = false;
  }
}

void TextBox::enforceMaxLength() {
  // The limit holds what the user types; code may set a longer text.
  if (settingText_ || maxLength_ <= 0 || !multi_)
    return;
  QTextCursor c = multi_->textCursor();
  while (crlfLength(multi_->toPlainText()) > maxLength_ && c.position() > 0)
    c.deletePreviousChar();
}

int TextBox::selStart() const {
  if (line_)
    return line_->cursorPosition();
  if (!multi_)
    return 0;
  const int pos = multi_->textCursor().position();
  return crlfLength(multi_->toPlainText().left(pos));
}

void TextBox::setSelStart(int pos) {
  if (line_) {
    line_->setCursorPosition(pos);
    return;
  }
  if (!multi_)
    return;
  // Walk the text as text() reads it; a position inside a CR LF pair lands
  // before the line break.
  const QString plain = multi_->toPlainText();
  int at = 0, counted = 0;
  while (at < plain.size()) {
    const int step = plain.at(at) == QLatin1Char('\n') ? 2 : 1;
    if (counted + step > pos)
      break;
    counted += step;
    ++at;
  }
  QTextCursor c = multi_->textCursor();
  c.setPosition(at);
  multi_->setTextCursor(c);
}

CommandButton::CommandButton(Form &form, Container *container, QString name, int index,
                             const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new FormButton(parentWidget(container))),
      caption_(p.caption) {
  auto *b = static_cast<QPushButton *>(widget_.data());
  applyProps(p);
  applyColors(b, p, QPalette::Button, QPalette::ButtonText);
  b->setText(p.caption);
  b->setFocusPolicy(Qt::StrongFocus);
  if (!p.picture.isEmpty()) {
    const QPixmap pm = artPixmap(p.picture);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.deviceIndependentSize().toSize());
  }
  b->setAccessibleName(accessibleName());
  QObject::connect(b, &QPushButton::clicked, b, [this] {
    // A handler may unload its own window, and with it this control.
    if (const auto handler = onClick)
      handler();
  });
}

QString CommandButton::accessibleName() const {
  return caption_.isEmpty() ? Control::accessibleName() : caption_;
}

void CommandButton::click() {
  if (widget_)
    static_cast<QPushButton *>(widget_.data())->click();
}

ComboBox::ComboBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new QComboBox(parentWidget(container))) {
  auto *c = combo();
  c->setEditable(true);
  auto *edit = new ComboEdit(c);
  c->setLineEdit(edit);
  c->setInsertPolicy(QComboBox::NoInsert);
  applyProps(p);
  applyColors(c, p, QPalette::Base, QPalette::Text);
  if (p.foreColor) {
    QPalette pal = c->lineEdit()->palette();
    pal.setColor(QPalette::Text, *p.foreColor);
    c->lineEdit()->setPalette(pal);
  }
  c->setEditText(p.text);
  QObject::connect(c, &QComboBox::editTextChanged, c, [this] {
    if (onChange)
      onChange();
  });
  QObject::connect(c, &QComboBox::activated, c, [this, edit] {
    if (!edit->typing && onClick)
      onClick();
  });
}

QComboBox *ComboBox::combo() const { return static_cast<QComboBox *>(widget_.data()); }
QString ComboBox::text() const { return widget_ ? combo()->currentText() : QString(); }
void ComboBox::setText(const QString &t) {
  if (widget_)
    combo()->setEditText(t);
}
void ComboBox::addItem(const QString &item) {
  if (widget_) {
    // Adding an item selects nothing and leaves the text as it was.
    const QString keep = combo()->currentText();
    const int selected = combo()->currentIndex();
    combo()->addItem(item);
    combo()->setCurrentIndex(selected);
    combo()->setEditText(keep);
  }
}
int ComboBox::listCount() const { return widget_ ? combo()->count() : 0; }
QString ComboBox::list(int i) const { return widget_ ? combo()->itemText(i) : QString(); }
int ComboBox::listIndex() const { return widget_ ? combo()->currentIndex() : -1; }

ListBox::ListBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new ListWidget(parentWidget(container))) {
  static_cast<ListWidget *>(widget_.data())->box = this;
  applyProps(p);
  applyColors(list(), p, QPalette::Base, QPalette::Text);
}

ListBox::~ListBox() {
  if (widget_)
    static_cast<ListWidget *>(widget_.data())->box = nullptr;
}

QColor ListBox::foreColor() const { return list()->palette().color(QPalette::Text); }

void ListBox::setForeColor(const QColor &c) {
  QPalette pal = list()->palette();
  pal.setColor(QPalette::Text, c);
  list()->setPalette(pal);
}

QListWidget *ListBox::list() const { return static_cast<QListWidget *>(widget_.data()); }
void ListBox::addItem(const QString &item) { list()->addItem(item); }
void ListBox::clear() { list()->clear(); }
int ListBox::listCount() const { return list()->count(); }
QString ListBox::list(int i) const {
  auto *it = list()->item(i);
  return it ? it->text() : QString();
}
// The selected row: while a selection is being announced the current row may
// not have caught up with it yet.
int ListBox::listIndex() const {
  const QList<QListWidgetItem *> selected = list()->selectedItems();
  return selected.isEmpty() ? -1 : list()->row(selected.front());
}
void ListBox::setListIndex(int i) { list()->setCurrentRow(i); }
QString ListBox::text() const {
  const QList<QListWidgetItem *> selected = list()->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}
void ListBox::setSorted(bool sorted) { list()->setSortingEnabled(sorted); }

namespace {
// A graphical option button is a push button that stays down while selected;
// like a radio button it is exclusive among its container's option buttons.
QAbstractButton *makeOption(QWidget *parent, bool graphical) {
  if (!graphical)
    return new QRadioButton(parent);
  auto *b = new QPushButton(parent);
  b->setCheckable(true);
  b->setAutoExclusive(true);
  return b;
}
} // namespace

OptionButton::OptionButton(Form &form, Container *container, QString name, int index,
                           const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      makeOption(parentWidget(container), p.graphical)),
      caption_(p.caption) {
  auto *r = static_cast<QAbstractButton *>(widget_.data());
  applyProps(p);
  if (p.graphical)
    applyColors(r, p, QPalette::Button, QPalette::ButtonText);
  else
    applyColors(r, p, QPalette::Window, QPalette::WindowText);
  r->setText(p.caption);
  if (!p.picture.isEmpty())
    showPictureOnly(r, p.picture);
  r->setAccessibleName(accessibleName());
  QObject::connect(r, &QAbstractButton::clicked, r, [this] {
    if (onClick)
      onClick();
  });
}

bool OptionButton::value() const {
  return static_cast<QAbstractButton *>(widget_.data())->isChecked();
}
void OptionButton::setValue(bool v) {
  static_cast<QAbstractButton *>(widget_.data())->setChecked(v);
}
QString OptionButton::accessibleName() const {
  return caption_.isEmpty() ? Control::accessibleName() : caption_;
}

CheckBox::CheckBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new QCheckBox(parentWidget(container))),
      caption_(p.caption) {
  auto *c = static_cast<QCheckBox *>(widget_.data());
  applyProps(p);
  applyColors(c, p, QPalette::Window, QPalette::WindowText);
  c->setText(p.caption);
  if (!p.picture.isEmpty())
    showPictureOnly(c, p.picture);
  c->setAccessibleName(accessibleName());
  QObject::connect(c, &QCheckBox::clicked, c, [this] {
    if (onClick)
      onClick();
  });
}

int CheckBox::value() const {
  return static_cast<QCheckBox *>(widget_.data())->isChecked() ? 1 : 0;
}
void CheckBox::setValue(int v) { static_cast<QCheckBox *>(widget_.data())->setChecked(v != 0); }
QString CheckBox::accessibleName() const {
  return caption_.isEmpty() ? Control::accessibleName() : caption_;
}

ScrollBar::ScrollBar(Form &form, Container *container, QString name, int index, Qt::Orientation o,
                     const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new QScrollBar(o, parentWidget(container))) {
  applyProps(p);
  // Change reports a value that has been set: an arrow or track click, a key
  // step, or the thumb let go after a drag, not every step of the drag.
  bar()->setTracking(false);
  QObject::connect(bar(), &QScrollBar::valueChanged, bar(), [this] {
    if (onChange)
      onChange();
  });
}

QScrollBar *ScrollBar::bar() const { return static_cast<QScrollBar *>(widget_.data()); }
int ScrollBar::value() const { return bar()->value(); }
void ScrollBar::setValue(int v) { bar()->setValue(v); }
void ScrollBar::setRange(int lo, int hi) { bar()->setRange(lo, hi); }
int ScrollBar::min() const { return bar()->minimum(); }
int ScrollBar::max() const { return bar()->maximum(); }

Frame::Frame(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new SurfaceGroupBox(parentWidget(container))),
      caption_(p.caption) {
  auto *g = static_cast<SurfaceGroupBox *>(widget_.data());
  g->owner = this;
  g->self = this;
  // Frames are opaque: the sections stacked on one rectangle hide each other.
  g->setAutoFillBackground(true);
  applyProps(p);
  applyColors(g, p, QPalette::Window, QPalette::WindowText);
  g->setTitle(p.caption);
}

PictureBox::PictureBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new SurfaceWidget(parentWidget(container))) {
  auto *s = static_cast<SurfaceWidget *>(widget_.data());
  s->owner = this;
  s->keeper = this;
  s->self = this;
  applyProps(p);
  back_ = p.backColor.value_or(buttonFace());
  fore_ = p.foreColor.value_or(QColor(Qt::black));
  font_ = toQFont(p.font.value_or(Font{}));
  s->setAutoFillBackground(true);
  QPalette pal = s->palette();
  pal.setColor(QPalette::Window, back_);
  s->setPalette(pal);
  if (!p.picture.isEmpty())
    setPicture(p.picture);
}

void PictureBox::move(double l, double t, double w, double h) {
  WindowedControl::move(l, t, w, h);
  resizeImage();
}

void PictureBox::resizeImage() {
  // A box nothing was ever drawn in keeps no image: most boxes only show a
  // colour or a picture, and need neither the memory nor the compositing.
  if (!image_.isNull())
    makeImage();
}

void PictureBox::makeImage() {
  // The drawing is kept at the screen's resolution, so printed text and lines
  // stay sharp on a high-density screen; coordinates stay in logical pixels.
  const qreal ratio = widget_ ? widget_->devicePixelRatioF() : 1.0;
  const QSize logical = imageSize();
  const QSize want(static_cast<int>(std::lround(logical.width() * ratio)),
                   static_cast<int>(std::lround(logical.height() * ratio)));
  if (image_.size() == want && image_.devicePixelRatio() == ratio)
    return;
  QImage next(want, QImage::Format_ARGB32_Premultiplied);
  next.setDevicePixelRatio(ratio);
  next.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
}

QImage &PictureBox::drawing() {
  if (image_.isNull())
    makeImage();
  return image_;
}

QSize PictureBox::imageSize() const {
  return {std::max(1, px(rect_.width)), std::max(1, px(rect_.height))};
}

void PictureBox::setBackColor(const QColor &c) {
  back_ = c;
  if (widget_) {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, c);
    widget_->setPalette(pal);
  }
}

void PictureBox::setPicture(const QString &artName) {
  // The picture is the box's background: painted under the kept drawing,
  // so clearing the drawing shows it again.
  picture_ = artName;
  pictureImage_ = artName.isEmpty() ? QPixmap() : artPixmap(artName);
  refresh();
}

void PictureBox::cls() {
  if (!image_.isNull())
    image_.fill(Qt::transparent);
  curX_ = curY_ = 0;
  refresh();
}

void PictureBox::fillRow(int row, const QColor &c) {
  // A logical row covers whole device rows, each painted in the one colour.
  QImage &image = drawing();
  const qreal ratio = image.devicePixelRatio();
  const int first = static_cast<int>(std::lround(row * ratio));
  const int last = std::min(image.height(), static_cast<int>(std::lround((row + 1) * ratio)));
  if (row < 0 || first >= last)
    return;
  const QRgb v = c.rgb();
  for (int y = first; y < last; ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    std::fill(line, line + image.width(), v);
  }
}

void PictureBox::line(double x1, double y1, double x2, double y2, const QColor &c) {
  const int px1 = static_cast<int>(std::floor(x1 / 15)),
            py1 = static_cast<int>(std::floor(y1 / 15));
  const int px2 = static_cast<int>(std::floor(x2 / 15)),
            py2 = static_cast<int>(std::floor(y2 / 15));
  if (drawWidth_ == 1 && py1 == py2 && px1 <= 0 && px2 >= imageSize().width()) {
    fillRow(py1, c);
    refresh();
    return;
  }
  QPainter p(&drawing());
  p.setPen(QPen(c, drawWidth_, Qt::SolidLine, Qt::FlatCap));
  if (drawWidth_ == 1)
    p.drawLine(QPointF(px1 + 0.5, py1 + 0.5), QPointF(px2 + 0.5, py2 + 0.5));
  else
    p.drawLine(QPointF(px1, py1 + 0.5), QPointF(px2, py2 + 0.5));
  refresh();
}

void PictureBox::print(const QString &text) {
  QPainter p(&drawing());
  p.setFont(font_);
  p.setPen(fore_);
  const QFontMetrics fm(font_);
  for (const QString &part : text.split(QStringLiteral("\r\n"))) {
    if (!part.isEmpty())
      p.drawText(QPoint(px(curX_), px(curY_) + fm.ascent()), part);
    curX_ = 0;
    curY_ += fm.height() * 15.0;
  }
  refresh();
}

void PictureBox::refresh() {
  if (widget_)
    TimerPace::instance().repaint(widget_);
}

OleContainer::OleContainer(Form &form, Container *container, QString name, int index)
    : WindowedControl(form, container, std::move(name), index,
                      new QWidget(parentWidget(container))) {
  widget_->setAutoFillBackground(true);
  widget_->setAccessibleName(QStringLiteral("OLE container"));
}

Timer::Timer(Form &form, QString name, int interval, bool enabled)
    : Control(form, nullptr, std::move(name), -1), interval_(interval) {
  enabled_ = enabled;
  visible_ = false;
  restart();
}

// The window may be unloaded from inside this timer's own tick: the heartbeat
// checks that a timer is still running before each one it fires.
Timer::~Timer() { TimerPace::instance().stop(this); }

void Timer::fire() {
  if (onTimer && !suspended())
    onTimer();
}

namespace {
bool timersSuspended = false;
}
void Timer::setSuspended(bool s) { timersSuspended = s; }
bool Timer::suspended() { return timersSuspended; }

void Timer::setInterval(int ms) {
  interval_ = ms;
  restart();
}

void Timer::setEnabled(bool v) {
  enabled_ = v;
  restart();
}

void Timer::restart() {
  // Nothing ticks faster than the heartbeat.
  if (enabled_ && interval_ > 0)
    TimerPace::instance().start(this, std::max(interval_, static_cast<int>(TimerPace::kBeatMs)));
  else
    TimerPace::instance().stop(this);
}

} // namespace ui

// Containers: the children a form, frame or picture box holds, the surfaces
// that paint and hit-test them, and frames.
#include "ui/containers.h"

#include "ui/control_parts.h"
#include "ui/device_pixels.h"
#include "ui/form.h"
#include "ui/surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ui {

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

QString spokenCaption(QString c) {
  c.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  c.remove(QLatin1Char('&'));
  c.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  c = c.simplified();
  while (c.endsWith(QLatin1Char(':')))
    c.chop(1);
  return c.trimmed();
}

namespace {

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
    Label *captionLabel = nullptr;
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
        captionLabel = label;
      }
    }
    // The name follows the caption when the program changes it.
    if (captionLabel)
      captionLabel->captionFor(field);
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

double Container::scaleWidth() const { return surface() ? toTwips(surface()->width()) : 0; }
double Container::scaleHeight() const { return surface() ? toTwips(surface()->height()) : 0; }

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
  target->onMouseMove(button, shift, toTwips(local.x()), toTwips(local.y()));
}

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

void paintFrameBorder(QGroupBox *g) {
  QPainter p(g);
  const QString caption = g->title();
  const QFontMetrics fm(g->font());
  const int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
  // Etched: a dark line from the top left to one pixel short of the bottom
  // right, and a light one a pixel below and to the right of it, in whole
  // device pixels of one width.
  const QPalette &pal = g->palette();
  {
    const DevicePixels device(p);
    const QRect outer = device.rect(QRectF(0, lineY, g->width(), g->height() - lineY));
    const int t = device.width();
    device.frame(outer.adjusted(t, t, 0, 0), t, pal.color(QPalette::Light));
    device.frame(outer.adjusted(0, 0, -t, -t), t, pal.color(QPalette::Dark));
  }
  if (caption.isEmpty())
    return;
  constexpr int kIndent = 6, kPad = 2;
  const QRect text(kIndent + kPad, 0, fm.horizontalAdvance(caption), fm.height());
  p.fillRect(text.adjusted(-kPad, 0, kPad, 0), pal.color(g->backgroundRole()));
  p.setFont(g->font());
  p.setPen(pal.color(g->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

} // namespace ui

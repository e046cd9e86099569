// Windowless controls: labels, images, lines and shapes, painted by their
// container.
#include "ui/windowless_controls.h"

#include "ui/accessibility.h"
#include "ui/art_catalog.h"
#include "ui/containers.h"
#include "ui/device_pixels.h"
#include "ui/focus_mark.h"
#include "ui/form.h"
#include "ui/timer_pace.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {
qint64 area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }
// An area this small (in pixels) goes to the display as one rectangle.
constexpr qint64 kSmallArea = qint64{64} * 64;
} // namespace

// ---- windowless --------------------------------------------------------------

WindowlessControl::~WindowlessControl() {
  delete linkKeys_;
  if (accessibleId_)
    QAccessible::deleteAccessibleInterface(accessibleId_);
}

bool WindowlessControl::hitTest(QPoint pixel) const {
  return visible_ && pixelRect().contains(pixel);
}

void WindowlessControl::move(double l, double t, double w, double h) {
  const QRect before = paintArea();
  rect_ = {l, t, w, h};
  if (linkKeys_)
    linkKeys_->setGeometry(pixelRect());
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
  if (linkKeys_)
    linkKeys_->setVisible(v);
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
  if (area(bounds) <= kSmallArea || area(bounds) <= 2 * covered) {
    repaintArea(bounds);
    return;
  }
  for (const QRect &r : region)
    repaintArea(r);
}

namespace {

class LinkKeys : public QWidget {
public:
  LinkKeys(WindowlessControl *control, QWidget *parent, QAccessible::Role role)
      : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, role);
    setAccessibleName(control->accessibleName());
    setProperty(kMarkAtEdge, true);
  }

protected:
  void keyPressEvent(QKeyEvent *e) override {
    const int key = e->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) ||
        (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      QWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    if (const auto click = control_->onClick; click && control_->enabled() && !e->isAutoRepeat())
      click(); // may unload the window, and this widget with it
  }

private:
  WindowlessControl *control_;
};

} // namespace

void WindowlessControl::takeKeys(int role) {
  if (linkKeys_ || !container_ || !container_->surface())
    return;
  linkKeys_ = new LinkKeys(this, container_->surface(), static_cast<QAccessible::Role>(role));
  installFocusMark(linkKeys_);
  linkKeys_->setGeometry(pixelRect());
  linkKeys_->setVisible(visible());
}

Label::~Label() = default;

void Label::setCaption(const QString &c) {
  caption_ = c;
  if (linkKeys_)
    linkKeys_->setAccessibleName(c);
  if (const QString spoken = spokenCaption(c); !spoken.isEmpty())
    for (WindowedControl *field : captionFor_)
      field->setAccessibleName(spoken);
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
  opaque_ = !p.transparent;
  back_ = p.backColor;
  align_ = p.alignment;
  wordWrap_ = p.wordWrap;
  border_ = p.border;
  if (p.link)
    takeKeys(QAccessible::Link);
}

QRectF Label::shownLines(const QRect &r) const {
  // A line whose part inside the label holds none of its letters' height
  // (no more than the blank above its capitals, and the half pixel the
  // smoothing spreads) is left out whole, not shown as a row of specks: the
  // letters come out a fraction of a pixel higher or lower at each scale.
  const QFontMetricsF fm(font_);
  const double spacing = fm.lineSpacing();
  if (spacing <= 0)
    return r;
  const double blank = fm.ascent() - fm.capHeight() + 0.5;
  const double lines = std::max(1.0, std::ceil((r.height() - blank) / spacing));
  return QRectF(r.x(), r.y(), r.width(), std::min<double>(r.height(), lines * spacing));
}

void Label::paint(QPainter &p) const {
  const QRect r = pixelRect();
  // A label with no colour of its own shows its container's face.
  if (opaque_ && back_)
    p.fillRect(r, *back_);
  else if (opaque_ && container_ && container_->surface())
    p.fillRect(r, container_->surface()->palette().color(container_->surface()->backgroundRole()));
  if (border_) {
    const DevicePixels device(p);
    device.frame(device.rect(r), device.width(), QColor(Qt::darkGray));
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
  p.setClipRect(shownLines(r));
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
  if (p.link)
    takeKeys(QAccessible::Button);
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
  const QPoint a(static_cast<int>(std::floor(toPixels(x1_))),
                 static_cast<int>(std::floor(toPixels(y1_))));
  const QPoint b(static_cast<int>(std::floor(toPixels(x2_))),
                 static_cast<int>(std::floor(toPixels(y2_))));
  return QRect(a, b).normalized().adjusted(-1, -1, width_ + 1, width_ + 1);
}

void Line::paint(QPainter &p) const {
  // A wider line covers that many pixel rows (or columns) from its start.
  const double centre = width_ / 2.0;
  const double ax = std::floor(toPixels(x1_)), ay = std::floor(toPixels(y1_));
  const double bx = std::floor(toPixels(x2_)), by = std::floor(toPixels(y2_));
  if (ax == bx || ay == by) {
    // Across and down, the pixels the pen would cover (a one-pixel pen's
    // square ends take in the last pixel, a wider pen's flat ends start half
    // its width along), snapped to device pixels with one width throughout.
    const bool across = ay == by;
    const double from = std::min(across ? ax : ay, across ? bx : by);
    const double to = std::max(across ? ax : ay, across ? bx : by);
    const double start = width_ == 1 ? from : from + centre;
    const double end = width_ == 1 ? to + 1 : to + centre;
    if (end <= start)
      return;
    const DevicePixels device(p);
    const QRect run = across ? device.rect(QRectF(start, ay, end - start, 1))
                             : device.rect(QRectF(ax, start, 1, end - start));
    const int thickness = device.width(width_);
    device.fill(across ? QRect(run.left(), run.top(), run.width(), thickness)
                       : QRect(run.left(), run.top(), thickness, run.height()),
                color_);
    return;
  }
  p.setPen(width_ == 1 ? QPen(color_, 1) : QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(std::floor(toPixels(x1_)) + centre, std::floor(toPixels(y1_)) + centre),
             QPointF(std::floor(toPixels(x2_)) + centre, std::floor(toPixels(y2_)) + centre));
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
  if (kind_ == Kind::Oval || area(both) <= kSmallArea) { // a small block sliding along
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
  // The border is one logical pixel wide; snapped to device pixels at a
  // fractional scale, it may reach into the next one.
  const double ratio =
      container_ && container_->surface() ? container_->surface()->devicePixelRatioF() : 1.0;
  const int inset = ratio == std::floor(ratio) ? 1 : 2;
  const auto border = [inset](const QRect &r) {
    return QRegion(r) - r.adjusted(inset, inset, -inset, -inset);
  };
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
      const DevicePixels device(p);
      const QRect outer = device.rect(r);
      const int t = device.width();
      const QBrush pen(border_);
      fillInBands(p, {outer.left(), outer.top(), outer.width(), t}, pen);
      fillInBands(p, {outer.left(), outer.bottom() - t + 1, outer.width(), t}, pen);
      fillInBands(p, {outer.left(), outer.top(), t, outer.height()}, pen);
      fillInBands(p, {outer.right() - t + 1, outer.top(), t, outer.height()}, pen);
    }
  }
  p.restore();
}

} // namespace ui

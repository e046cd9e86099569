// Picture boxes: a container with a kept drawing.
#include "ui/picture_box.h"

#include "ui/art_catalog.h"
#include "ui/control_parts.h"
#include "ui/form.h"
#include "ui/surface.h"
#include "ui/timer_pace.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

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
  const int px1 = static_cast<int>(std::floor(toPixels(x1))),
            py1 = static_cast<int>(std::floor(toPixels(y1)));
  const int px2 = static_cast<int>(std::floor(toPixels(x2))),
            py2 = static_cast<int>(std::floor(toPixels(y2)));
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
    curY_ += toTwips(fm.height());
  }
  refresh();
}

void PictureBox::refresh() {
  if (widget_)
    TimerPace::instance().repaint(widget_);
}

} // namespace ui

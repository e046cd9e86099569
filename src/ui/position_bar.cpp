/*
 * Repaints the bar cheaply. sliderChange requests only the strip between the handle's last painted
 * place and its new one, and paintEvent records in shown_ what was painted so the next change can
 * compare. paintFromLayers composes three pixmaps that layer renders, rebuilt only when the Look
 * differs, and leaves any other bar to the style.
 */
#include "ui/position_bar.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

int PositionBar::nextValueThatMovesTheHandle() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const auto handleAt = [&](int v) { return partAt(option, QStyle::SC_SliderHandle, v).left(); };
  const int at = handleAt(value());
  int next = value() + 1;
  // Steps one value at a time until the style's handle rectangle starts at another column.
  while (next <= maximum() && handleAt(next) == at)
    ++next;
  return next;
}

void PositionBar::sliderChange(SliderChange change) {
  // A null shown_ means nothing has been painted since a resize or change event, so the whole bar
  // repaints.
  if (change != SliderValueChange || shown_.isNull()) {
    QSlider::sliderChange(change);
    return;
  }
  const Parts now = parts();
  if (now.handle == shown_.handle && now.groove == shown_.groove)
    return;
  // The groove is coloured up to the handle: what changes lies between the
  // two places of the handle, offset by the groove's own start.
  const int left = std::min(shown_.handle.left(), now.handle.left());
  const int right =
      std::max({shown_.handle.right(), now.handle.right(),
                now.groove.left() + std::max(shown_.handle.left(), now.handle.left()) + 1});
  update(QRect(QPoint(left - 1, 0), QPoint(right + 1, height() - 1)));
}

void PositionBar::paintEvent(QPaintEvent *e) {
  if (!paintFromLayers())
    QSlider::paintEvent(e);
  // Recorded after either painting path, as the reference for the next change.
  shown_ = parts();
}

bool PositionBar::paintFromLayers() {
  QStyleOptionSlider option;
  initStyleOption(&option);
  if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
      orientation() != Qt::Horizontal || invertedAppearance() || tickPosition() != NoTicks ||
      isSliderDown() || (option.state & QStyle::State_HasFocus) ||
      option.activeSubControls != QStyle::SC_None)
    return false;
  const Look look{size(),       devicePixelRatioF(), palette().cacheKey(),
                  option.state, minimum(),           maximum()};
  if (look != look_) {
    look_ = look;
    emptyGroove_ = layer(option, QStyle::SC_SliderGroove, minimum());
    fullGroove_ = layer(option, QStyle::SC_SliderGroove, maximum());
    handle_ = layer(option, QStyle::SC_SliderHandle, minimum());
  }
  const Parts now = parts();
  const int handleLeft = now.handle.left();
  // The handle layer was drawn at minimum(); e.g. its left 3 there and 50 now draws it 47 pixels
  // right.
  const int shift = handleLeft - partAt(option, QStyle::SC_SliderHandle, minimum()).left();
  // The style colours the groove up to and including the handle's first column.
  const int split = now.groove.left() + handleLeft + 1;
  QPainter p(this);
  p.setClipRect(QRect(0, 0, split, height()));
  p.drawPixmap(0, 0, fullGroove_);
  p.setClipRect(QRect(split, 0, width() - split, height()));
  p.drawPixmap(0, 0, emptyGroove_);
  p.setClipping(false);
  p.drawPixmap(shift, 0, handle_);
  return true;
}

QPixmap PositionBar::layer(QStyleOptionSlider option, QStyle::SubControls part, int value) const {
  const qreal ratio = devicePixelRatioF();
  QPixmap pm(size() * ratio);
  pm.setDevicePixelRatio(ratio);
  // Transparent so the layers composite over the parent and over each other.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  option.subControls = part;
  // Both position and value, so the style draws the handle where asked.
  option.sliderPosition = option.sliderValue = value;
  style()->drawComplexControl(QStyle::CC_Slider, &option, &p, this);
  return pm;
}

} // namespace ui

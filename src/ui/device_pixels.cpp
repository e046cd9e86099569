/*
 * Keeps a painter in device pixels for its lifetime: the constructor saves it and sets a world
 * transform that draws in device pixels, rect and width turn logical geometry into device pixels,
 * the fill methods paint them, and the destructor restores the painter.
 */
#include "ui/device_pixels.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace ui {

DevicePixels::DevicePixels(QPainter &painter) : p_(painter) {
  p_.save();
  // Taken before the world transform changes, so rect keeps mapping the caller's logical
  // coordinates.
  toDevice_ = p_.deviceTransform();
  ratio_ = p_.device() ? p_.device()->devicePixelRatio() : 1.0;
  // The world transform that cancels what lies between it and the device
  // (the device pixel ratio and the widget's offset in its window).
  p_.setWorldTransform(toDevice_.inverted() * p_.worldTransform());
  // Hard edges, so each filled pixel rectangle covers whole pixels only.
  p_.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels() { p_.restore(); }

QRect DevicePixels::rect(const QRectF &logical) const {
  const QRectF d = toDevice_.mapRect(logical);
  const int l = static_cast<int>(std::lround(d.left()));
  const int t = static_cast<int>(std::lround(d.top()));
  const int r = static_cast<int>(std::lround(d.right()));
  const int b = static_cast<int>(std::lround(d.bottom()));
  // QRect's bottom-right is inclusive: logical 0..10 at ratio 1.5 maps to 0..15, covering pixels 0
  // to 14.
  return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

int DevicePixels::width(double logicalWidth) const {
  // At ratio 1.5 one logical pixel gives 2; 0.4 gives 1, never 0.
  return std::max(1, static_cast<int>(std::lround(logicalWidth * ratio_)));
}

void DevicePixels::fill(const QRect &device, const QBrush &brush) const {
  if (!device.isEmpty())
    p_.fillRect(device, brush);
}

void DevicePixels::frame(const QRect &device, int thickness, const QBrush &brush) const {
  if (device.isEmpty())
    return;
  // Clamped so a border thicker than the rectangle fills it rather than spilling out.
  const int across = std::min(thickness, device.height());
  const int down = std::min(thickness, device.width());
  fill({device.left(), device.top(), device.width(), across}, brush);
  fill({device.left(), device.bottom() - across + 1, device.width(), across}, brush);
  fill({device.left(), device.top(), down, device.height()}, brush);
  fill({device.right() - down + 1, device.top(), down, device.height()}, brush);
}

void DevicePixels::dottedFrame(const QRect &device, int thickness, const QColor &light,
                               const QColor &dark) const {
  frame(device, thickness, light);
  if (device.isEmpty())
    return;
  // Each dot is as long as the border is thick, followed by an equal gap; the last dot is cut at
  // the far edge.
  const int step = 2 * thickness;
  for (int x = device.left(); x <= device.right(); x += step) {
    const int w = std::min(thickness, device.right() - x + 1);
    fill({x, device.top(), w, std::min(thickness, device.height())}, dark);
    fill({x, device.bottom() - std::min(thickness, device.height()) + 1, w,
          std::min(thickness, device.height())},
         dark);
  }
  for (int y = device.top(); y <= device.bottom(); y += step) {
    const int h = std::min(thickness, device.bottom() - y + 1);
    fill({device.left(), y, std::min(thickness, device.width()), h}, dark);
    fill({device.right() - std::min(thickness, device.width()) + 1, y,
          std::min(thickness, device.width()), h},
         dark);
  }
}

} // namespace ui

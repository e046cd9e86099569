#pragma once
// Rules and borders in whole device pixels. At a fractional scale a line one
// logical pixel wide covers one device pixel or two depending on where it
// falls, and a border's sides come out of unequal width or vanish. Snapped
// here instead: a rectangle's edges are rounded once, in device pixels, and
// every line of one logical width gets one device width everywhere.

#include <QBrush>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>

namespace ui {

// While it lives, `painter` draws in the device pixels of its paint device;
// coordinates are mapped from the logical ones the painter had.
class DevicePixels {
public:
  explicit DevicePixels(QPainter &painter);
  ~DevicePixels();
  DevicePixels(const DevicePixels &) = delete;
  DevicePixels &operator=(const DevicePixels &) = delete;

  // The device pixels a logical rectangle covers, its edges rounded.
  QRect rect(const QRectF &logical) const;
  // The device pixels of a rule `logicalWidth` logical pixels wide: at least
  // one, and the same at every place.
  int width(double logicalWidth = 1) const;
  double ratio() const { return ratio_; }

  void fill(const QRect &device, const QBrush &brush) const;
  // A border `thickness` device pixels wide inside `device`.
  void frame(const QRect &device, int thickness, const QBrush &brush) const;
  // The focus mark's dotted border: light all round, with dark dots as long
  // as the border is thick, one dot's length apart, from each corner.
  void dottedFrame(const QRect &device, int thickness, const QColor &light,
                   const QColor &dark) const;

private:
  QPainter &p_;
  QTransform toDevice_;
  double ratio_ = 1;
};

} // namespace ui

#pragma once
// How every picture of the art set is drawn from its SVG: antialiased, over
// transparency, premultiplied. The program, the build-time renderers and the
// tests all draw through this, so their pixels agree.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

inline QImage svgImage(QSvgRenderer &svg, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

} // namespace ui

#include "ui/style.h"

#include "ui/device_pixels.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace ui {

namespace {

class WholePixelStyle : public QProxyStyle {
public:
  WholePixelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
    // A combo box's list draws its frame as a menu's.
    if (element != PE_Frame || (widget && widget->inherits("QComboBoxPrivateContainer"))) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Fusion's outline colour, a shade lighter, as Fusion draws this frame.
    const QColor outline = option->palette.window().color().darker(140).lighter(108);
    const DevicePixels device(*painter);
    device.frame(device.rect(option->rect), device.width(), outline);
  }
};

} // namespace

QStyle *makeStyle() { return new WholePixelStyle; }

} // namespace ui

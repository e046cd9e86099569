/*
 * Lays out the features window: caption, client size and icon, then a single browser that fills
 * the client area but for a thin margin.
 */
#include "promo/features_window.h"

#include "ui/web_browser.h"

ui::WindowProps Form16::windowProps() const {
  return {.caption = QStringLiteral(" Clinova Features"),
          .clientWidth = 8310,
          .clientHeight = 8100,
          .icon = QStringLiteral("window-features")};
}

void Form16::design() {
  WebBrowser1 = new ui::WebBrowser(client());
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setGeometry(ui::px(60), ui::px(45), ui::px(8175), ui::px(8010));
  WebBrowser1->setAccessibleName(QStringLiteral("Clinova Features"));
}

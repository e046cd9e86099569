#pragma once
#include "ui/form.h"
#include "ui/web_browser.h"

#include <QPointer>

// The product's features page in a browser.
class Form16 : public ui::Form {
public:
  Form16() : Form(QStringLiteral("Form16")) {}

  // Lives while the window is loaded.
  QPointer<ui::WebBrowser> WebBrowser1;

  // A page that could not be written keeps the window from opening.
  void show() override;
  void Form_Load() override;

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void forgetControls() override { WebBrowser1 = nullptr; }

private:
  bool pageShown_ = false;
};

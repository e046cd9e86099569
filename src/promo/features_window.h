#pragma once
#include "ui/form.h"

// The product's features page in a browser.
class Form16 : public ui::Form {
public:
  Form16() : Form(QStringLiteral("Form16")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

#pragma once
#include "ui/form.h"

// The prescription laid out as it would stand on paper.
class Form26 : public ui::Form {
public:
  Form26() : Form(QStringLiteral("Form26")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

#pragma once
#include "ui/form.h"

// The entry form for one expense of the practice.
class Form4 : public ui::Form {
public:
  Form4() : Form(QStringLiteral("Form4")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

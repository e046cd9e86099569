#pragma once
#include "ui/form.h"

// The days the practice takes no appointments, under a festive banner.
class Form21 : public ui::Form {
public:
  Form21() : Form(QStringLiteral("Form21")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

#pragma once
#include "ui/form.h"

// The practice's appointment book with two sample appointments.
class Form5 : public ui::Form {
public:
  Form5() : Form(QStringLiteral("Form5")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

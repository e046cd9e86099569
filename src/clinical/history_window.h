#pragma once
#include "ui/form.h"

// The patient's personal and medical history.
class Form29 : public ui::Form {
public:
  Form29() : Form(QStringLiteral("Form29")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

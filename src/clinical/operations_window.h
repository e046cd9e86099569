#pragma once
#include "ui/form.h"

// One operation or hospital stay of the patient.
class Form8 : public ui::Form {
public:
  Form8() : Form(QStringLiteral("Form8")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

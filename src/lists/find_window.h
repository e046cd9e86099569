#pragma once
#include "ui/form.h"

// The search form of the patient records.
class Form7 : public ui::Form {
public:
  Form7() : Form(QStringLiteral("Form7")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

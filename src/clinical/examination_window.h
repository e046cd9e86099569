#pragma once
#include "ui/form.h"

// The examination window: one examination as free-text boxes with pick lists
// on the right and the automatic prescription.
class Form10 : public ui::Form {
public:
  Form10() : Form(QStringLiteral("Form10")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

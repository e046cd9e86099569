#pragma once
#include "ui/form.h"

// The maker's promotion panel with its own scroller and animated logo.
class Form38 : public ui::Form {
public:
  Form38() : Form(QStringLiteral("Form38")) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

#pragma once
#include "ui/form.h"

// The search form of the patient records: part of a name, or up to two
// criteria. It has no handlers; its controls only take input.
class Form7 : public ui::Form {
public:
  Form7() : Form(QStringLiteral("Form7")) {}

  ui::Ref<ui::Frame> Frame3{"Frame3"};
  ui::Ref<ui::ComboBox> Combo4{"Combo4"};
  ui::Ref<ui::Image> Image1{"Image1"};
  ui::Ref<ui::Frame> Frame1{"Frame1"};
  ui::Ref<ui::ComboBox> Combo1{"Combo1"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::Label> Label2{"Label2"};
  ui::Ref<ui::ComboBox> Combo2{"Combo2"};
  ui::Ref<ui::TextBox> Text2{"Text2"};
  ui::Ref<ui::CommandButton> PFindNextRecord{"PFindNextRecord"};
  ui::Ref<ui::CheckBox> Check1{"Check1"};
  ui::Ref<ui::CommandButton> PFilterRecords{"PFilterRecords"};

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

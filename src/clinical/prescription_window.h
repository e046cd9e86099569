#pragma once
#include "ui/form.h"

// The prescription laid out as it would stand on paper: the doctor's header,
// a rule, the prescription, a rule and the clinics' hours, each editable.
class Form26 : public ui::Form {
public:
  Form26() : Form(QStringLiteral("Form26")) {}

  ui::Ref<ui::Frame> FramePrintRx{"FramePrintRx"};
  ui::Ref<ui::TextBox> TextDrInfo{"TextDrInfo"};
  ui::Ref<ui::CommandButton> CommandHeaderFont{"CommandHeaderFont"};
  ui::Ref<ui::TextBox> TextHeaderLine{"TextHeaderLine"};
  ui::Ref<ui::TextBox> TextPrintRx{"TextPrintRx"};
  ui::Ref<ui::TextBox> TextFooterLine{"TextFooterLine"};
  ui::Ref<ui::TextBox> TextFooter{"TextFooter"};
  ui::ControlArray<ui::Label> LblPatients{"LblPatients"};
  ui::Ref<ui::TextBox> TextFooterLocation{"TextFooterLocation"};
  ui::Ref<ui::CommandButton> Command1{"Command1"};
  ui::Ref<ui::CommandButton> Command2{"Command2"};

  void Command1_Click();
  void Command2_Click();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
};

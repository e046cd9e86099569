#pragma once
#include "ui/form.h"

// The patient's personal and medical history: free-text boxes and a pick list
// that explains where pick-list entry can be tried.
class Form29 : public ui::Form {
public:
  Form29() : Form(QStringLiteral("Form29")) {}

  ui::Ref<ui::Frame> Frame1{"Frame1"};
  ui::Ref<ui::Frame> Frame3{"Frame3"};
  ui::Ref<ui::Frame> Frame2{"Frame2"};
  ui::ControlArray<ui::Label> LblPatients{"LblPatients"};
  ui::ControlArray<ui::TextBox> txtFields{"txtFields"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::CommandButton> Add{"Add"};
  ui::Ref<ui::CommandButton> Delete{"Delete"};
  ui::Ref<ui::ListBox> List1{"List1"};
  ui::Ref<ui::CommandButton> CmdOK{"CmdOK"};
  ui::Ref<ui::CommandButton> CmdCancel{"CmdCancel"};
  ui::ControlArray<ui::Shape> Shape1{"Shape1"};

  void Form_Load() override;
  void CmdOK_Click();
  void CmdCancel_Click();
  void PlaceShadows();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
};

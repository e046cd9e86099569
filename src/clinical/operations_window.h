/*
 * Declares the operation window. design() builds the controls, bind() connects the operation list
 * and the two buttons to their handlers, and Form_Load fills in the date and places the shadows.
 * Picking a known operation writes its code into txtFields(0). Controls of one kind that appear
 * more than once are kept in indexed arrays, and design() assigns the indices.
 */
#pragma once
#include "ui/form.h"

// One operation or hospital stay of the patient; picking a known operation
// fills in its code.
class Form8 : public ui::Form {
public:
  Form8() : Form(QStringLiteral("Form8")) {}

  ui::Ref<ui::Frame> Frame3{"Frame3"};
  ui::ControlArray<ui::Label> LblPatients{"LblPatients"};
  ui::Ref<ui::ComboBox> ComboHospitalSurgicalList{"ComboHospitalSurgicalList"};
  // Indices 1 and 2 are the Add and Delete picture buttons beside the operation list. No handler
  // is bound to them.
  ui::ControlArray<ui::CommandButton> CmdExaminationEdit{"CmdExaminationEdit"};
  ui::ControlArray<ui::TextBox> txtFields{"txtFields"};
  ui::Ref<ui::ComboBox> ComboLocationList{"ComboLocationList"};
  ui::Ref<ui::ComboBox> Combo1{"Combo1"};
  ui::Ref<ui::TextBox> TextTotalCost{"TextTotalCost"};
  ui::Ref<ui::TextBox> TextFee{"TextFee"};
  ui::Ref<ui::TextBox> TextPayment{"TextPayment"};
  ui::Ref<ui::CommandButton> CmdOK{"CmdOK"};
  ui::Ref<ui::CommandButton> CmdCancel{"CmdCancel"};
  ui::ControlArray<ui::Shape> Shape1{"Shape1"};

  void Form_Load() override;
  void ComboHospitalSurgicalList_Click();
  void CmdOK_Click();
  void CmdCancel_Click();
  void PlaceShadows();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
};

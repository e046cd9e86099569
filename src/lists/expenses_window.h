/*
 * Declares the expense window. design() puts OK and Cancel in a coloured strip along the bottom,
 * with a frame above it holding the category, item, quantity, amount, date, company and notes
 * entries. bind() connects only OK and Cancel. Form_Load paints the strip's gradient and puts
 * today's date into Combo3, so a gradient and a date are drawn on every opening. The Add and
 * Delete buttons beside category and item are created hidden.
 */
#pragma once
#include "ui/form.h"

// The entry form for one expense of the practice. Nothing is stored: OK and
// Cancel both close it, and each opening starts empty with today's date.
class Form4 : public ui::Form {
public:
  Form4() : Form(QStringLiteral("Form4")) {}

  // This is the strip behind OK and Cancel. Form_Load paints a gradient on it.
  ui::Ref<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};
  ui::Ref<ui::CommandButton> CmdOK{"CmdOK"};
  ui::Ref<ui::CommandButton> CmdCancel{"CmdCancel"};
  ui::Ref<ui::Frame> Frame1{"Frame1"};
  ui::Ref<ui::Label> Label1{"Label1"};
  ui::Ref<ui::ComboBox> Combo1{"Combo1"};
  ui::Ref<ui::Label> Label2{"Label2"};
  ui::Ref<ui::ComboBox> Combo2{"Combo2"};
  ui::Ref<ui::Label> Label6{"Label6"};
  ui::Ref<ui::TextBox> Text3{"Text3"};
  ui::Ref<ui::Label> Label3{"Label3"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::Label> Label4{"Label4"};
  ui::Ref<ui::ComboBox> Combo3{"Combo3"};
  ui::Ref<ui::Label> Label7{"Label7"};
  ui::Ref<ui::TextBox> Text4{"Text4"};
  ui::Ref<ui::Label> Label5{"Label5"};
  ui::Ref<ui::TextBox> Text2{"Text2"};
  ui::Ref<ui::CommandButton> Command1{"Command1"};
  ui::Ref<ui::CommandButton> ComboCategoryAdd{"ComboCategoryAdd"};
  ui::Ref<ui::CommandButton> ComboCategorydelete{"ComboCategorydelete"};
  ui::Ref<ui::CommandButton> ComboItemAdd{"ComboItemAdd"};
  ui::Ref<ui::CommandButton> ComboItemDelete{"ComboItemDelete"};

  void Form_Load() override;
  void CmdOK_Click();
  void CmdCancel_Click();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
};

#pragma once
#include "ui/form.h"

#include <QByteArray>
#include <QString>

// The examination window: one examination as free-text boxes with pick lists
// on the right and the automatic prescription.
class Form10 : public ui::Form {
public:
  Form10() : Form(QStringLiteral("Form10")) {}

  // ---- window-level variables: they outlive the window's closing
  // Which box List1 feeds: "1" consultation, "2" diagnosis, "3" location,
  // empty until one of those three boxes is clicked.
  QString SelectionTarget;
  QByteArray SoundBytes;

  // ---- the four frames and their boxes
  ui::Ref<ui::Frame> Frame1{"Frame1"};
  ui::Ref<ui::Frame> Frame3{"Frame3"};
  ui::Ref<ui::Frame> Frame4{"Frame4"};
  ui::Ref<ui::Frame> Frame2{"Frame2"};
  ui::ControlArray<ui::Label> LblPatients{"LblPatients"};
  ui::ControlArray<ui::Label> lblLabels{"lblLabels"};
  ui::ControlArray<ui::TextBox> txtFields{"txtFields"};
  ui::Ref<ui::CheckBox> CheckAddCode{"CheckAddCode"};
  ui::Ref<ui::CommandButton> Command4{"Command4"};
  ui::Ref<ui::CommandButton> CmdPrintRx{"CmdPrintRx"};
  ui::Ref<ui::ComboBox> Combo1{"Combo1"};
  ui::Ref<ui::TextBox> TextFee{"TextFee"};
  ui::Ref<ui::TextBox> TextPayment{"TextPayment"};
  ui::Ref<ui::Image> Image1{"Image1"};

  // ---- the pick lists on the right
  ui::Ref<ui::PictureBox> PictureButtonsBack1{"PictureButtonsBack1"};
  ui::Ref<ui::CommandButton> CmdIllnesses{"CmdIllnesses"};
  ui::Ref<ui::CommandButton> CmdMedicationsList{"CmdMedicationsList"};
  ui::Ref<ui::OptionButton> Option1{"Option1"};
  ui::Ref<ui::OptionButton> Option3{"Option3"};
  ui::Ref<ui::OptionButton> Option2{"Option2"};
  ui::Ref<ui::CheckBox> Check1{"Check1"};
  ui::Ref<ui::CheckBox> Check2{"Check2"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::Label> Label1{"Label1"};
  ui::Ref<ui::CommandButton> CmdSLAdd{"CmdSLAdd"};
  ui::Ref<ui::CommandButton> CmdSLDelete{"CmdSLDelete"};
  ui::Ref<ui::ListBox> List1{"List1"};
  ui::Ref<ui::Label> Label2{"Label2"};
  ui::Ref<ui::CommandButton> CmdDiagAddtpMed{"CmdDiagAddtpMed"};
  ui::Ref<ui::CommandButton> CmdSuggestMed{"CmdSuggestMed"};
  ui::Ref<ui::CommandButton> CmdDiagDelFromMed{"CmdDiagDelFromMed"};
  ui::Ref<ui::CommandButton> CmdMLAdd{"CmdMLAdd"};
  ui::Ref<ui::CommandButton> CmdMLDelete{"CmdMLDelete"};
  ui::Ref<ui::ListBox> List2{"List2"};
  ui::Ref<ui::ListBox> List3{"List3"};
  ui::Ref<ui::ScrollBar> HScroll1{"HScroll1"};

  // ---- the band along the bottom edge
  ui::Ref<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};
  ui::Ref<ui::CommandButton> CmdOK{"CmdOK"};
  ui::Ref<ui::CommandButton> CmdCancel{"CmdCancel"};

  // ---- handlers
  void Form_Load() override;
  void Image1_Click();
  void txtFields_Click(int index);
  void List1_Click();
  void List1_DblClick();
  void List2_DblClick();
  void HScroll1_Change();
  void CmdPrintRx_Click();
  void CmdOK_Click();
  void CmdCancel_Click();

  // The help text written into txtFields(7).
  static QString helpText();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;

private:
  void designFrames();
  void designPickLists();
  // Loads the click sound into SoundBytes and plays it; a failure is silent.
  void playClickSound();
  // Puts the pick lists that the box `index` fills right after it in Tab order.
  void pickListsFollow(int index);
  // Both bands in one pass, row by row in the same colours.
  void paintBands();
};

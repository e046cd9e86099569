#pragma once
#include "ui/form.h"

// The days the practice takes no appointments, under a festive banner over
// which a tinted block slides from left to right without end.
class Form21 : public ui::Form {
public:
  Form21() : Form(QStringLiteral("Form21")) {}

  // Clock reading (seconds since midnight) of the block's last step.
  float StartTime = 0;

  ui::Ref<ui::Shape> Shape1{"Shape1"};
  ui::Ref<ui::Line> Line1{"Line1"};
  ui::ControlArray<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};
  ui::Ref<ui::CommandButton> CommandAdd{"CommandAdd"};
  ui::Ref<ui::CommandButton> Commanddelete{"Commanddelete"};
  ui::Ref<ui::CommandButton> CommandSave{"CommandSave"};
  ui::ControlArray<ui::PictureBox> Picture2{"Picture2"};
  ui::ControlArray<ui::PictureBox> Picture1{"Picture1"};
  ui::ControlArray<ui::PictureBox> Picture5{"Picture5"};
  ui::Ref<ui::ScrollBar> HScroll1{"HScroll1"};
  ui::Ref<ui::Timer> Timer1{"Timer1"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
  ui::ControlArray<ui::Line> Line6{"Line6"};
  ui::ControlArray<ui::Line> Line5{"Line5"};

  void Form_Load() override;
  void Timer1_Timer();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
};

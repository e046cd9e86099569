#pragma once
#include "ui/form.h"

// The maker's promotion panel with its own scroller and animated logo.
class Form38 : public ui::Form {
public:
  Form38() : Form(QStringLiteral("Form38")) {}

  // The maker's addresses, as the two link labels show them.
  static QString makerEmail() { return QStringLiteral("info@tessaly.example"); }
  static QString makerWebAddress() { return QStringLiteral("www.tessalyworks.example"); }

  // When the current logo cycle began (seconds since midnight).
  float StartTime = 0;

  ui::Ref<ui::PictureBox> Picture1{"Picture1"};
  ui::Ref<ui::CommandButton> Command1{"Command1"};
  ui::Ref<ui::PictureBox> Picture4{"Picture4"};
  ui::Ref<ui::PictureBox> Picture2{"Picture2"};
  ui::Ref<ui::PictureBox> Picture6{"Picture6"};
  ui::Ref<ui::PictureBox> Picture8{"Picture8"};
  ui::Ref<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};
  ui::Ref<ui::Image> Image1{"Image1"};
  ui::Ref<ui::Label> Label3{"Label3"};
  ui::Ref<ui::PictureBox> PicLogo{"PicLogo"};
  ui::ControlArray<ui::Line> Line1{"Line1"};
  ui::Ref<ui::PictureBox> Picture11{"Picture11"};
  ui::ControlArray<ui::TextBox> TextAbout{"TextAbout"};
  ui::ControlArray<ui::Label> LabelAbout{"LabelAbout"};
  ui::ControlArray<ui::PictureBox> Picture7{"Picture7"};
  ui::Ref<ui::Timer> Timer1{"Timer1"};

  void Form_Load() override;
  void Form_Unload(int &cancel) override;
  void Timer1_Timer();
  void Command1_MouseDown(int Button, int Shift, double X, double Y);
  void Command1_MouseMove(int Button, int Shift, double X, double Y);
  void Command1_MouseUp(int Button, int Shift, double X, double Y);
  void Picture4_MouseDown(int Button, int Shift, double X, double Y);
  // The thumb moved by the keyboard: `step` twips down (up when negative).
  void Command1_Step(double step);
  void LabelAbout_Click(int Index);

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;

private:
  void PrintPromotionText();
  // Moves the content to follow the thumb.
  void ScrollContent();
  // Gives the logo the picture of one of the hidden frames.
  void ShowLogoFrame(int index);
  // The hand over the two link labels, the arrow elsewhere on their panel.
  void PointAtLabel(bool link);
};

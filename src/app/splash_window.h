#pragma once
#include "ui/form.h"

// The start window: logo, name, version and the maker's notice for about
// three seconds, then it hands over to the patient window.
class Form3 : public ui::Form {
public:
  Form3() : Form(QStringLiteral("Form3")) {}

  float LoadTime = 0;

  ui::Ref<ui::PictureBox> Picture6{"Picture6"};
  ui::Ref<ui::PictureBox> PicLogo{"PicLogo"};
  ui::Ref<ui::PictureBox> Picture8{"Picture8"};
  ui::ControlArray<ui::TextBox> TextAbout{"TextAbout"};
  ui::ControlArray<ui::Label> LabelAbout{"LabelAbout"};
  ui::ControlArray<ui::Line> Line1{"Line1"};
  ui::Ref<ui::PictureBox> Picture2{"Picture2"};
  ui::Ref<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};
  ui::Ref<ui::Label> Label1{"Label1"};
  ui::Ref<ui::Image> Image1{"Image1"};
  ui::Ref<ui::Timer> Timer1{"Timer1"};

  void Form_Load() override;
  void Timer1_Timer();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
};

/*
 * Declares the appointment window's controls, each reference given its control's name, and the
 * three overrides that build it and fill it at load: windowProps and design lay it out, Form_Load
 * dresses it.
 */
#pragma once
#include "ui/form.h"

// The practice's appointment book with two sample appointments. It only
// displays: none of its buttons or option buttons acts.
class Form5 : public ui::Form {
public:
  // Passes the class name as the form's name, as Form16 and Form38 do.
  Form5() : Form(QStringLiteral("Form5")) {}

  ui::Ref<ui::PictureBox> PictureAppointments{"PictureAppointments"};
  // Form_Load paints gradients on index 2 and then index 0; no other index is touched there.
  ui::ControlArray<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};
  ui::ControlArray<ui::PictureBox> Picture2{"Picture2"};
  ui::ControlArray<ui::PictureBox> Picture1{"Picture1"};
  ui::ControlArray<ui::PictureBox> Picture5{"Picture5"};
  ui::Ref<ui::PictureBox> Picture3{"Picture3"};
  ui::Ref<ui::ScrollBar> HScroll4{"HScroll4"};

  ui::Ref<ui::OptionButton> OptionTodayAppoints{"OptionTodayAppoints"};
  ui::Ref<ui::OptionButton> OptionAllAppointments{"OptionAllAppointments"};
  ui::Ref<ui::OptionButton> OptionSelectedDatesAppoints{"OptionSelectedDatesAppoints"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
  // Form_Load sets this and Combo2 to the clock's short date, so both open on today.
  ui::Ref<ui::ComboBox> Combo1{"Combo1"};
  ui::Ref<ui::ComboBox> Combo2{"Combo2"};

  ui::Ref<ui::CommandButton> Command3{"Command3"};
  ui::Ref<ui::CommandButton> CommandAdd{"CommandAdd"};
  ui::Ref<ui::CommandButton> Commanddelete{"Commanddelete"};
  ui::Ref<ui::CommandButton> CommandSave{"CommandSave"};
  ui::Ref<ui::CommandButton> CommandLogCancelled{"CommandLogCancelled"};
  ui::Ref<ui::CommandButton> CommandLogMissed{"CommandLogMissed"};
  ui::Ref<ui::OptionButton> Option11{"Option11"};
  ui::Ref<ui::OptionButton> Option8{"Option8"};
  ui::Ref<ui::OptionButton> Option9{"Option9"};
  ui::Ref<ui::OptionButton> Option3{"Option3"};

  ui::ControlArray<ui::Line> Line6{"Line6"};
  ui::ControlArray<ui::Line> Line5{"Line5"};

  // Present but never shown.
  ui::Ref<ui::CommandButton> Command1{"Command1"};
  ui::Ref<ui::OptionButton> Option10{"Option10"};
  ui::Ref<ui::PictureBox> PictureCancelledAppointments{"PictureCancelledAppointments"};
  ui::Ref<ui::OptionButton> Option4{"Option4"};
  ui::Ref<ui::OptionButton> Option5{"Option5"};
  ui::Ref<ui::PictureBox> PictureMissedAppointments{"PictureMissedAppointments"};
  ui::Ref<ui::OptionButton> Option6{"Option6"};
  ui::Ref<ui::OptionButton> Option7{"Option7"};

  // Form5 declares no bind(), so no control here gets a handler; Form_Load only paints the strips
  // and sets the dates.
  void Form_Load() override;

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
};

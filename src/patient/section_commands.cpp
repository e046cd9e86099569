// The side bar's section buttons, the photo's toolbar and the address buttons.
#include "patient/patient_window.h"

#include "platform/clock.h"
#include "ui/gradient.h"

void Form1::hidePasswordBox() {
  Text1->setVisible(false);
  LblPatients(30).setVisible(false);
}

void Form1::showSection(ui::Frame &frame) {
  frame.zOrder();
  LblPatients(56).setVisible(false);
  hidePasswordBox();
}

void Form1::CmdPatients_Click() {
  showSection(*FramePatient);
  HidePictureToolbar();
}

void Form1::CmdTeethChart_Click() { showSection(*FrameTeethChart); }
void Form1::CmdPictures_Click() { showSection(*FramePictXrays); }
void Form1::CmdPatientsGrid_Click() { showSection(*FramePatientGrid); }

void Form1::CmdAccounts_Click() {
  showSection(*FrameAccounts);
  Combo3->setText(platform::clock().shortDate());
  ComboPayment->setText(QStringLiteral("Patient Payment"));
}

void Form1::CmdPatientPicture_Click() {
  ui::PaintBarGradient(PictureButtonsBack(13), 65, 0.03);
  showSection(*FramePatientPicture);
}

void Form1::HidePictureToolbar() {
  CmdPatientPictureOpen->setVisible(false);
  CmdPatientPictureEdit->setVisible(false);
  CmdPatientPictureCut->setVisible(false);
  CmdPatientPictureZoom->setVisible(false);
  LblPatients(80).setVisible(true);
}

void Form1::ImagePatient_MouseMove(int, int, double, double) {
  if (CmdPatientPictureOpen->visible())
    return;
  CmdPatientPictureOpen->setVisible(true);
  CmdPatientPictureEdit->setVisible(true);
  CmdPatientPictureCut->setVisible(true);
  CmdPatientPictureZoom->setVisible(true);
  LblPatients(80).setVisible(false);
}

// Each pair of address buttons shows while its box has the focus.
void Form1::showAddressButtons(int first, bool visible) {
  CmdCityDistrictEdit(first).setVisible(visible);
  CmdCityDistrictEdit(first + 1).setVisible(visible);
}

void Form1::ComboCity_GotFocus() { showAddressButtons(0, true); }
void Form1::ComboCity_LostFocus() { showAddressButtons(0, false); }
void Form1::ComboDistrict_GotFocus() { showAddressButtons(2, true); }
void Form1::ComboDistrict_LostFocus() { showAddressButtons(2, false); }

// The waiting-time music: its section in front, the tune playing from 7 s and
// the logo painted. A tune that cannot be written is reported, and the
// section does not come forward.
void Form1::PSecretariesPassTime_Click() {
  hidePasswordBox();
  ActiveFrameName = Section::FrameSecretaries;
  if (!stage.play())
    return;

  FrameSecretaries->zOrder();
  FrameSecretaries->setWidth(SectionWidth);
  FrameSecretaries->setHeight(SectionHeight);
  FrameSecretaries->setLeft(SectionLeft);
  FrameSecretaries->setTop(SectionTop);

  stage.showLogo();
}

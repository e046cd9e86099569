// The patient window's commands that open the program's other windows.
#include "patient/patient_window.h"

#include "app/forms.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/sound_player.h"
#include "ui/msgbox.h"

#include <QGuiApplication>

void Form1::playSound(int id) {
  SoundBuffer = platform::loadResData(id);
  if (!SoundBuffer.isEmpty())
    platform::soundPlayer().play(SoundBuffer);
}

void Form1::PViewAppointments_Click() {
  hidePasswordBox();
  app::forms().Form5.show();
}

void Form1::PHolidaysandNonAvailableDates_Click() {
  hidePasswordBox();
  app::forms().Form21.show();
}

void Form1::PExpanses_Click() {
  hidePasswordBox();
  app::forms().Form4.show();
}

void Form1::CmdFind_Click() {
  hidePasswordBox();
  app::forms().Form7.show();
}

void Form1::PHelp1_Click() {
  hidePasswordBox();
  app::forms().Form16.show();
  playSound(platform::ResClickSound);
}

void Form1::CommandHelp_Click() { PHelp1_Click(); }

void Form1::PAbout_Click() {
  hidePasswordBox();
  app::forms().Form38.show();
  playSound(platform::ResAboutSound);
}

void Form1::CmdExaminationEdit_Click(int Index) {
  app::Forms &f = app::forms();
  switch (Index) {
  case 0:
    f.Form32.show();
    break;
  case 1:
    f.Form10.show();
    break;
  case 5:
    f.Form29.show();
    break;
  case 6:
    f.Form8.show();
    break;
  case 21:
    f.Form33.show();
    break;
  default:
    break;
  }
}

void Form1::PWindowsAddressBook_Click() {
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  const bool handedOver = platform::shell().open(QStringLiteral("WAB.EXE"));
  QGuiApplication::restoreOverrideCursor();
  (void)handedOver;
}

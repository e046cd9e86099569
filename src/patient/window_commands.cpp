// The patient window's commands that open the program's other windows.
#include "patient/patient_window.h"

#include "app/forms.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/sound_player.h"
#include "ui/art_catalog.h"
#include "ui/msgbox.h"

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
  // The window's own pointer while the desktop starts the address book.
  client()->setCursor(ui::artCursor(QStringLiteral("cursor-patient")));
  platform::ShellRequest request;
  request.operation = QStringLiteral("open");
  request.file = QStringLiteral("WAB.EXE");
  request.parameters = QString();
  request.directory = QString();
  request.showMode = 1;
  // An address book that is not installed is the desktop's answer, not an
  // error; only a call that could not be made is reported.
  const platform::ShellOutcome outcome = platform::shell().execute(request);
  client()->unsetCursor();
  if (outcome == platform::ShellOutcome::CallFailed)
    ui::MsgBox(QStringLiteral("Microsoft Office not Installed"));
}

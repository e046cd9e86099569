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

namespace {

// The examination buttons that open a window, and the window each opens.
const struct {
  int index;
  ui::Form &(*window)(app::Forms &);
} kExaminationWindows[] = {
    {0, [](app::Forms &f) -> ui::Form & { return f.Form32; }},  // Medications
    {1, [](app::Forms &f) -> ui::Form & { return f.Form10; }},  // Add (an examination)
    {5, [](app::Forms &f) -> ui::Form & { return f.Form29; }},  // Medical History
    {6, [](app::Forms &f) -> ui::Form & { return f.Form8; }},   // Add (an operation)
    {21, [](app::Forms &f) -> ui::Form & { return f.Form33; }}, // ILLnesses
};

} // namespace

ui::Form *Form1::examinationWindow(int Index) {
  for (const auto &e : kExaminationWindows)
    if (e.index == Index)
      return &e.window(app::forms());
  return nullptr;
}

void Form1::CmdExaminationEdit_Click(int Index) {
  if (ui::Form *window = examinationWindow(Index))
    window->show();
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

// Idle CPU of the program with the patient, holidays and promotion windows
// open (and, with IDLE_TUNE=1, the tune playing): real clock, real timers,
// the program's own style and display settings. Opens the windows as the
// commands do, then measures as bench/idle_meter.h says.
#include "app/forms.h"
#include "app/look.h"
#include "platform/sound_player.h"

#include "idle_meter.h"

#include <QApplication>

int main(int argc, char **argv) {
  app::prepareDisplay();
  QApplication app(argc, argv);
  app::installLook();
  // The sounds of the commands are not part of idling.
  platform::setSoundPlayer(std::make_unique<platform::SilentSoundPlayer>());

  app::Forms &f = app::forms();
  f.Form1.show();
  // IDLE_ONLY=holidays or promotion: that window alone beside the patient window.
  const QByteArray only = qgetenv("IDLE_ONLY");
  if (only.isEmpty() || only == "holidays")
    f.Form1.PHolidaysandNonAvailableDates_Click();
  if (only.isEmpty() || only == "promotion")
    f.Form1.PAbout_Click();
  // IDLE_TUNE=1: the same while the waiting-room tune plays.
  if (qEnvironmentVariableIntValue("IDLE_TUNE") == 1)
    f.Form1.PSecretariesPassTime_Click();

  bench::measureIdle("idle");
  return QApplication::exec();
}

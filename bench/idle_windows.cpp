// Idle CPU of the program with the patient, holidays and promotion windows
// open (and, with IDLE_TUNE=1, the tune playing): real clock, real timers,
// the program's own style and display settings. Opens the windows as the
// commands do, then measures as bench/idle_meter.h says.
#include "app/forms.h"
#include "app/look.h"
#include "platform/sound_player.h"
#include "ui/media_player_control.h"

#include "idle_meter.h"
#include "testing/doubles.h"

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
  // IDLE_TUNE=1: the same while the waiting-room tune plays; the figures end
  // with the span of the tune played meanwhile, for bench/tune_cost to render
  // the same span.
  // IDLE_TUNE=silent: the tune keeps time without a soundfont, so only what
  // the windows do while it plays is measured.
  bench::Mark tune;
  const QByteArray tuneMode = qgetenv("IDLE_TUNE");
  if (tuneMode == "1" || tuneMode == "silent") {
    if (tuneMode == "silent")
      f.Form1.stage.MediaPlayer1->player().setSoundFontPath(QString());
    f.Form1.PSecretariesPassTime_Click();
    tune = {"tune", [&f] { return f.Form1.stage.MediaPlayer1->player().currentPosition(); }};
  }

  bench::measureIdle("idle", tune);
  return QApplication::exec();
}

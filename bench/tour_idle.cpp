// Idle CPU of the self-running tour between two steps: the patient, holidays
// and promotion windows open as in idle_windows.cpp, the caption band shown
// and the tour holding the step (its pointer polled four times a second on
// X11). Measured as bench/idle_meter.h says; compare with idle_windows.
#include "app/forms.h"
#include "app/look.h"
#include "platform/sound_player.h"
#include "tour/tour.h"

#include "idle_meter.h"
#include "testing/doubles.h"

#include <QApplication>

int main(int argc, char **argv) {
  app::prepareDisplay();
  QApplication app(argc, argv);
  app::installLook();
  platform::setSoundPlayer(std::make_unique<platform::SilentSoundPlayer>());

  app::Forms &f = app::forms();
  f.Form1.show();
  f.Form1.PHolidaysandNonAvailableDates_Click();
  f.Form1.PAbout_Click();

  tour::LivePace time;
  tour::Tour tour(time, {});
  QWidget *window = f.Form38.window();
  tour.pointer().place(window, window->mapToGlobal(window->rect().center()));
  for (const tour::Step &step : tour.steps())
    if (step.name == QLatin1String("promotion window"))
      tour.band().show(step.caption);
  bench::measureIdle("tour holding a step");
  // The meter ends the process.
  tour.pace().hold(1e6);
  return 1;
}

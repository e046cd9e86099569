// The patient window: its load and first activation, the gradient work of an
// activation, and the 100 ms animation tick with and without the music stage.
#include "bench_env.h"

#include "app/forms.h"
#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "testing/doubles.h"
#include "ui/gradient.h"
#include "ui/media_player_control.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

Form1 &form1() { return app::forms().Form1; }

// Fresh window objects, with the old windows deleted at once: their deletion
// is otherwise deferred, and the frame's activation filter would still see
// window events after the frame object is gone.
void resetForms() {
  app::resetForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void openPatientWindow() {
  resetForms();
  form1().show();
  form1().Form_Activate();
  QApplication::processEvents();
}

// Load + first activation as the splash's timer does it. Dropping the
// previous windows is not part of a load, so it runs with the clock stopped.
void Form1LoadAndActivate(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    resetForms();
    QApplication::processEvents();
    state.ResumeTiming();
    form1().show();
    form1().Form_Activate();
  }
  resetForms();
}

// The same, until the new windows have painted once.
void Form1LoadAndActivatePainted(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    resetForms();
    QApplication::processEvents();
    state.ResumeTiming();
    form1().show();
    form1().Form_Activate();
    QApplication::processEvents();
  }
  resetForms();
}

// The whole activation handler on a loaded window.
void Form1Activate(benchmark::State &state) {
  openPatientWindow();
  for (auto _ : state)
    form1().Form_Activate();
  resetForms();
}

// Only the three strips an activation paints: 461 + 346 + 6,121 twip lines.
void Form1ActivationGradients(benchmark::State &state) {
  openPatientWindow();
  Form1 &f = form1();
  for (auto _ : state) {
    ui::PaintStripGradient(*f.PictureButtom);
    ui::PaintStripGradient(f.PictureButtonsBack(3));
    ui::PaintBarGradient(f.PictureButtonsBack(14), 65, 0.03);
  }
  resetForms();
}

// A tick 3 s after the last repaint: the side bar (7,051 lines) is repainted.
void Timer1TickSideBar(benchmark::State &state) {
  openPatientWindow();
  for (auto _ : state) {
    bench::clock().advance(3);
    form1().Timer1_Timer();
  }
  resetForms();
}

// The same tick, until Qt has put the new side bar on screen.
void Timer1TickSideBarPainted(benchmark::State &state) {
  openPatientWindow();
  for (auto _ : state) {
    bench::clock().advance(3);
    form1().Timer1_Timer();
    QApplication::processEvents();
  }
  resetForms();
}

// A tick while the tune plays past 10 s: the curtain shrinks, a light takes a
// new colour and a butterfly moves. No side-bar repaint (the clock stands).
template <bool Painted> void Timer1TickMusic(benchmark::State &state) {
  QTemporaryDir windir;
  qputenv("Windir", windir.path().toLocal8Bit());
  // The program's own random source, so the butterflies really move and the
  // lights change; the scripted double would hand out 0.5 every time.
  platform::setRandom(std::make_unique<platform::SequenceRandom>());
  auto finish = [] {
    resetForms();
    platform::setRandom(std::make_unique<platform::ScriptedRandom>());
    qunsetenv("Windir");
  };
  openPatientWindow();
  Form1 &f = form1();
  f.PSecretariesPassTime_Click();
  f.stage.MediaPlayer1->player().setCurrentPosition(12);
  platform::audioEngine().renderManual(platform::AudioEngine::kSampleRate / 10);
  QApplication::processEvents();
  if (f.stage.MediaPlayer1->player().playState() == 0 ||
      f.stage.MediaPlayer1->player().currentPosition() <= 10) {
    state.SkipWithError("the tune is not playing past 10 s");
    finish();
    return;
  }

  // The stage as it stands now; put back every so often so the curtain keeps
  // shrinking and the butterflies stay on the stage.
  const double curtainHeight = f.stage.ShapeMusicCurtin->height();
  struct Place {
    int index;
    double left, top;
  };
  std::vector<Place> butterflies;
  butterflies.reserve(7);
  for (int i = 0; i < 7; ++i)
    butterflies.push_back({i, f.stage.Image7(i).left(), f.stage.Image7(i).top()});
  const int ticksPerRound = static_cast<int>(curtainHeight / 50) - 1;
  // One tick by hand: the stage must really move, or there is nothing to time.
  f.Timer1_Timer();
  if (f.stage.ShapeMusicCurtin->height() != curtainHeight - 50) {
    state.SkipWithError("the tick did not shrink the curtain");
    finish();
    return;
  }
  f.stage.ShapeMusicCurtin->setHeight(curtainHeight);
  QApplication::processEvents();

  int tick = 0;
  for (auto _ : state) {
    if (++tick == ticksPerRound) {
      state.PauseTiming();
      tick = 0;
      f.stage.ShapeMusicCurtin->setHeight(curtainHeight);
      for (const Place &p : butterflies) {
        ui::Image &b = f.stage.Image7(p.index);
        b.move(p.left, p.top, b.width(), b.height());
      }
      QApplication::processEvents();
      state.ResumeTiming();
    }
    f.Timer1_Timer();
    if constexpr (Painted)
      QApplication::processEvents();
  }
  f.stage.MediaPlayer1->player().stop();
  finish();
}

BENCHMARK(Form1LoadAndActivate)->Unit(benchmark::kMillisecond);
BENCHMARK(Form1LoadAndActivatePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(Form1Activate)->Unit(benchmark::kMicrosecond);
BENCHMARK(Form1ActivationGradients)->Unit(benchmark::kMicrosecond);
BENCHMARK(Timer1TickSideBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(Timer1TickSideBarPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Timer1TickMusic, false)->Name("Timer1TickMusic")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Timer1TickMusic, true)
    ->Name("Timer1TickMusicPainted")
    ->Unit(benchmark::kMicrosecond);

} // namespace

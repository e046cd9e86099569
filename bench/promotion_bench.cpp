// The promotion window's logo tick: the 1 ms timer runs at the platform's
// timer pace for as long as the window is open.
#include "bench_env.h"

#include "app/forms.h"
#include "platform/clock.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

Form38 &form38() { return app::forms().Form38; }

void openPromotionWindow() {
  app::resetForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form38().show();
  QApplication::processEvents();
}

// Most ticks: the clock has not left the current frame, nothing changes.
void LogoTickSameFrame(benchmark::State &state) {
  openPromotionWindow();
  bench::clock().set(36000.0f);
  form38().StartTime = 36000.0f;
  for (auto _ : state)
    form38().Timer1_Timer();
  app::resetForms();
}

// A tick that moves the logo to its next frame, with Qt's repaint.
void LogoTickNextFramePainted(benchmark::State &state) {
  openPromotionWindow();
  float t = 36000.0f;
  for (auto _ : state) {
    t += 0.0625f; // exact in single precision: each tick lands in another frame
    bench::clock().set(t);
    form38().Timer1_Timer();
    QApplication::processEvents();
  }
  app::resetForms();
}

} // namespace

BENCHMARK(LogoTickSameFrame);
BENCHMARK(LogoTickNextFramePainted)->Unit(benchmark::kMicrosecond);

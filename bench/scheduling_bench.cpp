// The appointments and holidays windows: load to first paint beside the
// patient window's, and one tick of the holidays window's sliding block.
#include "bench_env.h"

#include "app/forms.h"
#include "platform/clock.h"

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

namespace {

void resetForms() {
  app::resetForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Load and show from fresh window objects until the window has painted once.
template <class F> void OpenPainted(benchmark::State &state, F &&window) {
  for (auto _ : state) {
    state.PauseTiming();
    resetForms();
    QApplication::processEvents();
    state.ResumeTiming();
    window().show();
    QApplication::processEvents();
  }
  resetForms();
}

void Form5OpenPainted(benchmark::State &state) {
  OpenPainted(state, []() -> ui::Form & { return app::forms().Form5; });
}
void Form21OpenPainted(benchmark::State &state) {
  OpenPainted(state, []() -> ui::Form & { return app::forms().Form21; });
}

// One step of the sliding block, with and without Qt's repaint of it.
template <bool Painted> void Form21Tick(benchmark::State &state) {
  resetForms();
  Form21 &f = app::forms().Form21;
  f.show();
  QApplication::processEvents();
  const double start = f.Shape1->left();
  bench::clock().advance(0.02f);
  f.Timer1_Timer();
  if (f.Shape1->left() == start) {
    state.SkipWithError("the tick did not move the block");
    resetForms();
    return;
  }
  for (auto _ : state) {
    bench::clock().advance(0.02f);
    f.Timer1_Timer();
    if constexpr (Painted)
      QApplication::processEvents();
  }
  resetForms();
}

BENCHMARK(Form5OpenPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(Form21OpenPainted)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Form21Tick, false)->Name("Form21Tick")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Form21Tick, true)->Name("Form21TickPainted")->Unit(benchmark::kMicrosecond);

} // namespace

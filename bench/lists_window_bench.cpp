// Opening the expenses, list and find windows from the open patient window:
// load until the window has painted once. Compare with Form1LoadAndActivatePainted
// of the same run: no window may open slower than the patient window.
#include "app/forms.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void dropDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

template <class Window> void OpenPainted(benchmark::State &state, Window &(*window)()) {
  app::resetForms();
  dropDeferredDeletes();
  app::forms().Form1.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    window().unload();
    dropDeferredDeletes();
    QApplication::processEvents();
    state.ResumeTiming();
    window().show();
    QApplication::processEvents();
  }
  app::resetForms();
  dropDeferredDeletes();
}

Form4 &expenses() { return app::forms().Form4; }
Form32 &medications() { return app::forms().Form32; }
Form33 &illnesses() { return app::forms().Form33; }
Form7 &find() { return app::forms().Form7; }

BENCHMARK_CAPTURE(OpenPainted, Form4, expenses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPainted, Form32, medications)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPainted, Form33, illnesses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPainted, Form7, find)->Unit(benchmark::kMillisecond);

} // namespace

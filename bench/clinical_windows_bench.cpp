// The clinical windows: each one from load to its first paint, to set beside
// the patient window's load and first paint (Form1LoadAndActivatePainted).
#include "app/forms.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void resetForms() {
  app::resetForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <ui::Form &(*Window)()> void OpenPainted(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    resetForms();
    QApplication::processEvents();
    state.ResumeTiming();
    Window().show();
    QApplication::processEvents();
  }
  resetForms();
}

ui::Form &examination() { return app::forms().Form10; }
ui::Form &prescription() { return app::forms().Form26; }
ui::Form &operations() { return app::forms().Form8; }
ui::Form &history() { return app::forms().Form29; }

// The print button of an open examination: builds the prescription and opens
// its window, until that window has painted.
void Form10PrintRxPainted(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    resetForms();
    app::forms().Form10.show();
    QApplication::processEvents();
    state.ResumeTiming();
    app::forms().Form10.CmdPrintRx_Click();
    QApplication::processEvents();
  }
  resetForms();
}

BENCHMARK_TEMPLATE(OpenPainted, examination)
    ->Name("Form10OpenPainted")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenPainted, prescription)
    ->Name("Form26OpenPainted")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenPainted, operations)
    ->Name("Form8OpenPainted")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenPainted, history)->Name("Form29OpenPainted")->Unit(benchmark::kMillisecond);
BENCHMARK(Form10PrintRxPainted)->Unit(benchmark::kMillisecond);

} // namespace

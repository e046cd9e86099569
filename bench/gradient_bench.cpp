// The two gradient painters, row-collapsed against one line per twip, on the
// boxes the program paints: the bottom strips, the divider and the side bar.
#include "ui/color.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/gradient.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A shown window holding one picture box of the size under test, so each
// painted row also asks for a repaint as it does in the program.
class GradientForm : public ui::Form {
public:
  GradientForm(double width, double height)
      : Form(QStringLiteral("GradientForm")), width_(width), height_(height) {}
  ui::Ref<ui::PictureBox> Box{"Box"};

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Gradient"),
            .clientWidth = width_ + 300,
            .clientHeight = height_ + 300};
  }
  void design() override {
    picture(Box, nullptr, {0, 0, width_, height_}, {.backColor = ui::kDarkRed});
  }

private:
  double width_, height_;
};

template <class Paint> void runOnBox(benchmark::State &state, Paint paint) {
  const double width = static_cast<double>(state.range(0));
  const double height = static_cast<double>(state.range(1));
  GradientForm form(width, height);
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    paint(*form.Box);
    benchmark::DoNotOptimize(form.Box->image().constBits());
  }
  state.counters["twip_lines"] = height + 1;
  state.counters["pixel_rows"] = form.Box->image().height();
  form.unload();
  QApplication::processEvents();
}

void PaintStripGradient(benchmark::State &state) { runOnBox(state, ui::PaintStripGradient); }
void PaintStripGradientEveryLine(benchmark::State &state) {
  runOnBox(state, ui::PaintStripGradientEveryLine);
}
// The patient window's divider and the timer's side bar: start 65 step 0.03
// is the divider's; the side bar starts from a random 1..50 and steps 0.02.
void PaintBarGradient(benchmark::State &state) {
  runOnBox(state, [](ui::PictureBox &p) { ui::PaintBarGradient(p, 65, 0.03); });
}
void PaintBarGradientEveryLine(benchmark::State &state) {
  runOnBox(state, [](ui::PictureBox &p) { ui::PaintBarGradientEveryLine(p, 65, 0.03); });
}

// {width, height} in twips.
void stripSizes(benchmark::internal::Benchmark *b) {
  b->ArgNames({"w", "h"})->Args({11880, 460})->Args({11880, 500});
}
void barSizes(benchmark::internal::Benchmark *b) {
  b->ArgNames({"w", "h"})->Args({50, 6120})->Args({840, 7050});
}

BENCHMARK(PaintStripGradient)->Apply(stripSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintStripGradientEveryLine)->Apply(stripSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintBarGradient)->Apply(barSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintBarGradientEveryLine)->Apply(barSizes)->Unit(benchmark::kMicrosecond);

} // namespace

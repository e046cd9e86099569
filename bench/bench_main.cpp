// One QApplication, offscreen, with the same doubles as the tests: a clock that
// moves only when told, scripted random values, a 1280-pixel screen and a sound
// player that only records. Program timers never fire, so each benchmark
// drives its handlers itself.
#include "bench_env.h"

#include "app/forms.h"
#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound_player.h"
#include "testing/doubles.h"
#include "testing/end_requests.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/font.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
platform::ManualClock *manualClock = nullptr;
QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform says so each time a window is raised or resized;
// thousands of such lines would bury the figures.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (message.startsWith(QLatin1String("This plugin does not support")))
    return;
  qtDefaultHandler(type, context, message);
}
} // namespace

platform::ManualClock &bench::clock() { return *manualClock; }

long bench::peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

long bench::rssKb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void bench::settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  qtDefaultHandler = qInstallMessageHandler(quietHandler);
  QApplication app(argc, argv);
  // The program's own style, so window loads cost what they cost in the program.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ui::installFontSubstitutes();
  ui::installAccessibility();
  ui::Timer::setSuspended(true);
  ui::countEndProgramRequests();
  auto clock = std::make_unique<platform::ManualClock>();
  manualClock = clock.get();
  platform::setClock(std::move(clock));
  platform::setRandom(std::make_unique<platform::ScriptedRandom>());
  platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
  platform::setSoundPlayer(std::make_unique<platform::RecordingSoundPlayer>());
  // No audio output: the tune moves only as a benchmark renders it.
  platform::audioEngine().setManualRendering(true);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  app::releaseForms();
  return 0;
}

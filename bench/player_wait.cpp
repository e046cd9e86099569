// Whether the user interface waits for the tune: the tune plays on its own
// device (SDL's dummy driver, which keeps the device's pace) while the UI
// thread calls the player at random moments, as the position bar and the
// stage do. Prints the longest of those calls beside the device's callbacks,
// the longest of which renders the synthesizer ahead: a UI call that had to
// wait for a render would take as long as the render.
//
//   WAIT_SECONDS: seconds of playing (default 60).
//   WAIT_CALLS: calls spread over them at random moments (default 3000).
#include "platform/audio_engine.h"
#include "platform/audio_libraries.h"
#include "platform/media_player.h"
#include "platform/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace audio = platform::audio;
using platform::AudioEngine;
using platform::MediaPlayer;
using Clock = std::chrono::steady_clock;

namespace {

const audio::SdlApi *realSdl = nullptr;
SDL_AudioCallback deviceCallback = nullptr;
void *deviceUserdata = nullptr;

// The device's callbacks, timed on the audio thread into room kept in advance.
constexpr std::size_t kMaxCallbacks = 1 << 16;
std::vector<double> callbackMs(kMaxCallbacks);
std::atomic<std::size_t> callbacks{0};

void timedCallback(void *, Uint8 *stream, int len) {
  const Clock::time_point start = Clock::now();
  deviceCallback(deviceUserdata, stream, len);
  const std::size_t i = callbacks.load(std::memory_order_relaxed);
  if (i < kMaxCallbacks) {
    callbackMs[i] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    callbacks.store(i + 1, std::memory_order_release);
  }
}

audio::SdlApi timingSdl() {
  audio::SdlApi api = *realSdl;
  api.SDL_OpenAudioDevice = [](const char *name, int capture, const SDL_AudioSpec *want,
                               SDL_AudioSpec *have, int changes) {
    SDL_AudioSpec timed = *want;
    deviceCallback = want->callback;
    deviceUserdata = want->userdata;
    timed.callback = timedCallback;
    timed.userdata = nullptr;
    return realSdl->SDL_OpenAudioDevice(name, capture, &timed, have, changes);
  };
  return api;
}

double at(std::vector<double> v, double share) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(share * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char **argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  QCoreApplication app(argc, argv);
  const int seconds = qEnvironmentVariableIntValue("WAIT_SECONDS") > 0
                          ? qEnvironmentVariableIntValue("WAIT_SECONDS")
                          : 60;
  const int calls = qEnvironmentVariableIntValue("WAIT_CALLS") > 0
                        ? qEnvironmentVariableIntValue("WAIT_CALLS")
                        : 3000;
  realSdl = audio::sdl();
  if (!realSdl) {
    std::fprintf(stderr, "player_wait: SDL does not load\n");
    return 1;
  }
  const audio::SdlApi sdl = timingSdl();

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("mm.mid"));
  QFile file(path);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(platform::loadResData(platform::ResTune)) < 0) {
    std::fprintf(stderr, "player_wait: cannot write the tune to %s\n", qPrintable(path));
    return 1;
  }
  file.close();

  AudioEngine engine(AudioEngine::kTuneDeviceFrames);
  engine.setSdl(&sdl);
  MediaPlayer player(nullptr, engine);
  // As the stage does: the tune starts at 7 s and starts there again when it ends.
  QObject::connect(&player, &MediaPlayer::playStateChange, [&player](int, int now) {
    if (now == MediaPlayer::Stopped) {
      player.setCurrentPosition(7);
      player.play();
    }
  });
  player.setFileName(path);
  player.setCurrentPosition(7);
  if (!player.audible() || engine.output() != AudioEngine::Output::Device) {
    std::fprintf(stderr, "player_wait: no soundfont or no device; nothing to measure\n");
    return 1;
  }

  // What the strip, the position bar and the stage call while the tune plays.
  // (Out-of-line calls: the compiler cannot drop them for their unused result.)
  const std::vector<std::function<void()>> uiCalls = {
      [&] { (void)player.currentPosition(); },
      [&] { (void)player.playState(); },
      [&] { (void)player.duration(); },
      [&] { (void)player.rate(); },
      [&] { (void)player.audible(); },
      [&] { player.setVolume(1.0); },
      [&] { player.setRate(1.0); },
  };
  std::vector<double> callMs;
  callMs.reserve(static_cast<std::size_t>(calls));
  std::mt19937 random(35);
  // The timer fires a little late; the gaps' mean is set so `calls` fit.
  const double meanGapMs = 1000.0 * seconds / calls * 0.75;
  std::uniform_real_distribution<double> gap(0, 2 * meanGapMs);
  std::uniform_int_distribution<std::size_t> pick(0, uiCalls.size() - 1);
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);

  QTimer next;
  next.setSingleShot(true);
  next.setTimerType(Qt::PreciseTimer);
  QObject::connect(&next, &QTimer::timeout, [&] {
    if (Clock::now() >= end) {
      app.quit();
      return;
    }
    const auto &call = uiCalls[pick(random)];
    const Clock::time_point start = Clock::now();
    call();
    callMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    next.start(static_cast<int>(gap(random)));
  });
  next.start(static_cast<int>(gap(random)));
  QCoreApplication::exec();
  engine.shutdown(); // no callback runs past here

  const std::size_t n = callbacks.load(std::memory_order_acquire);
  const std::vector<double> renders(callbackMs.begin(),
                                    callbackMs.begin() + static_cast<std::ptrdiff_t>(n));
  // A quarter of the callbacks render ahead; the rest only mix what is there.
  // The machine's other work preempts a call now and then whatever it does:
  // how many took over a millisecond tells waiting from bad luck.
  const auto over1ms =
      std::count_if(callMs.begin(), callMs.end(), [](double ms) { return ms > 1; });
  std::printf("player_wait %d s, tune at %.1f s: %zu UI-thread player calls, longest %.3f ms, "
              "99th percentile %.3f ms, median %.4f ms, %td over 1 ms; %zu device callbacks, "
              "longest %.3f ms, render ahead (median of the longest quarter) %.3f ms\n",
              seconds, player.currentPosition(), callMs.size(), at(callMs, 1.0), at(callMs, 0.99),
              at(callMs, 0.5), over1ms, n, at(renders, 1.0), at(renders, 0.875));
  return 0;
}

// The yardstick for the waiting-room tune: the tune rendered through the
// player's own code path (platform::MediaPlayer mixed by the engine: same
// soundfont, sample rate, reverb, chorus and tempo as the program), with the
// audio device left out, as fast as it goes, in the device's blocks. Prints
// the process CPU time the rendering took per second of music: what the
// synthesis itself costs, against which bench/run.sh sets the playing
// program's CPU above its idle figure.
//
//   TUNE_FROM, TUNE_TO: seconds of the tune to render (default: 7, where the
//   command starts it, to the end).
//   TUNE_PACE=1: sleep a device block's time after each block, as the audio
//   thread does, to see what rendering at the device's pace costs by itself.
#include "platform/audio_engine.h"
#include "platform/media_player.h"
#include "platform/resources.h"

#include "idle_meter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char **argv) {
  // The player draws nothing: no display, no widgets.
  QCoreApplication app(argc, argv);
  platform::AudioEngine &engine = platform::audioEngine();
  engine.setManualRendering(true);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("mm.mid"));
  QFile file(path);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(platform::loadResData(platform::ResTune)) < 0) {
    std::fprintf(stderr, "tune_cost: cannot write the tune to %s\n", qPrintable(path));
    return 1;
  }
  file.close();

  platform::MediaPlayer player;
  player.setFileName(path); // loads the soundfont: not part of the figure
  if (!player.audible()) {
    std::fprintf(stderr, "tune_cost: no synthesizer or soundfont; nothing to measure\n");
    return 1;
  }
  const double from =
      qEnvironmentVariableIsSet("TUNE_FROM") ? qEnvironmentVariable("TUNE_FROM").toDouble() : 7.0;
  const double to = qEnvironmentVariableIsSet("TUNE_TO")
                        ? qEnvironmentVariable("TUNE_TO").toDouble()
                        : player.duration();
  player.setCurrentPosition(from);
  const double start = player.currentPosition();

  const bool paced = qEnvironmentVariableIntValue("TUNE_PACE") == 1;
  constexpr int block = platform::AudioEngine::kTuneDeviceFrames;
  const double cpuStart = bench::cpuSeconds();
  long long frames = 0;
  while (player.playState() == platform::MediaPlayer::Playing && player.currentPosition() < to) {
    engine.renderManual(block);
    frames += block;
    if (paced)
      std::this_thread::sleep_for(
          std::chrono::microseconds(1000000LL * block / platform::AudioEngine::kSampleRate));
  }
  const double cpu = bench::cpuSeconds() - cpuStart;
  const double music = static_cast<double>(frames) / platform::AudioEngine::kSampleRate;
  std::printf("tune rendered%s %.1f s to %.1f s: cpu %.3f s for %.1f s of music = %.2f %% of one "
              "core per second of music\n",
              paced ? " at the device's pace" : "", start, start + music, cpu, music,
              music > 0 ? 100.0 * cpu / music : 0.0);
  return 0;
}

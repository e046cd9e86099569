#pragma once
#include "platform/realtime.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace platform {

// The timing of a Standard MIDI File: its division, its length in ticks and
// its tempo map, enough to turn ticks into seconds of the tune and back.
struct MidiTiming {
  struct Tempo {
    long long tick;
    double secondsAtTick;
    double secondsPerTick;
  };
  long long totalTicks = 0;
  std::vector<Tempo> tempos; // sorted by tick; the first is at tick 0

  double secondsAt(double tick) const;
  // Also on the audio thread, where a tune starts playing.
  double tickAt(double seconds) const CLINOVA_NONBLOCKING;
  double durationSeconds() const { return secondsAt(static_cast<double>(totalTicks)); }
};

// nullopt when the bytes are not a readable Standard MIDI File.
std::optional<MidiTiming> parseMidiTiming(const QByteArray &smf);

} // namespace platform

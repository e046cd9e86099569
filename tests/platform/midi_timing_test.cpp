/*
 * Checks parseMidiTiming: a tune's bytes give its length in ticks and converters between ticks and
 * seconds that follow the tune's tempo changes both ways; anything that is no MIDI file gives an
 * empty result.
 */
#include "../support/tune_bytes.h"
#include "platform/midi_timing.h"

#include <gtest/gtest.h>

using platform::parseMidiTiming;

TEST(MidiTiming, ConvertsAcrossTempoChanges) {
  const auto timing = parseMidiTiming(testTune());
  ASSERT_TRUE(timing);
  // Forty steps of 120 ticks, 4800 in all, which take 36 seconds.
  EXPECT_EQ(timing->totalTicks, 40 * 120);
  EXPECT_DOUBLE_EQ(timing->durationSeconds(), 36.0);
  const struct {
    double tick, seconds;
  } cases[] = {{0, 0}, {120, 0.5}, {960, 4}, {1320, 7}, {4800, 36}};
  for (const auto &c : cases) {
    EXPECT_DOUBLE_EQ(timing->secondsAt(c.tick), c.seconds) << c.tick;
    EXPECT_DOUBLE_EQ(timing->tickAt(c.seconds), c.tick) << c.seconds;
  }
}

TEST(MidiTiming, RejectsWhatIsNoMidiFile) {
  const QByteArray tune = testTune();
  // An empty array, a wave file's start, the tune cut after 20 bytes, and a 14-byte header with
  // nothing after it.
  for (const QByteArray &bytes : {QByteArray(), QByteArray("RIFF....WAVE"), tune.left(20),
                                  QByteArray("MThd\0\0\0\6\0\0\0\1\0\0", 14)})
    EXPECT_FALSE(parseMidiTiming(bytes)) << bytes.toHex().toStdString();
}

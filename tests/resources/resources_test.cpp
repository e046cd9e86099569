// The five embedded media resources: that each loads, and that its bytes are
// what the players and the browser expect.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/audio_engine.h"
#include "platform/resources.h"
#include "platform/wave_sound_player.h"

using platform::loadResData;

namespace {

uint32_t be(const QByteArray &b, qsizetype at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

uint32_t le(const QByteArray &b, qsizetype at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

TEST(Resources, EachResourceLoadsWithItsFileHeader) {
  struct Case {
    int id;
    const char *magic;
    const char *riffType; // bytes 8..11, or nullptr
  };
  const Case cases[] = {
      {platform::ResTune, "MThd", nullptr},      {platform::ResFeatures, "<html>", nullptr},
      {platform::ResStartSound, "RIFF", "WAVE"}, {platform::ResAboutSound, "RIFF", "WAVE"},
      {platform::ResClickSound, "RIFF", "WAVE"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const QByteArray bytes = loadResData(c.id);
    ASSERT_GT(bytes.size(), 12);
    EXPECT_TRUE(bytes.startsWith(c.magic));
    if (c.riffType) {
      EXPECT_EQ(bytes.mid(8, 4), QByteArray(c.riffType));
      EXPECT_EQ(le(bytes, 4, 4) + 8, static_cast<uint32_t>(bytes.size())) << "RIFF size";
    }
  }
}

TEST(Resources, UnknownIdsGiveEmptyBytes) {
  for (int id : {0, -1, 1, 100, 106, 1001})
    EXPECT_TRUE(loadResData(id).isEmpty()) << id;
}

// Every player and the browser load afresh each time they start: a second
// load, after the others', must give the whole resource again.
TEST(Resources, EachLoadGivesTheWholeResourceAgain) {
  const int ids[] = {platform::ResTune, platform::ResFeatures, platform::ResStartSound,
                     platform::ResAboutSound, platform::ResClickSound};
  std::map<int, QByteArray> first;
  for (int id : ids)
    first[id] = loadResData(id);
  for (int id : ids) {
    ASSERT_FALSE(first[id].isEmpty()) << id;
    EXPECT_EQ(loadResData(id), first[id]) << id;
  }
}

// A minimal reader of a Standard MIDI file: the tempo map and the last tick of
// every track, enough to know how long the tune plays.
struct MidiSummary {
  int format = -1, tracks = -1, division = -1, tracksRead = 0;
  std::map<uint32_t, uint32_t> tempos; // tick -> microseconds per quarter
  uint32_t lastTick = 0;
  int programChanges = 0;

  double seconds() const {
    double s = 0;
    uint32_t tick = 0, usPerQuarter = 500000;
    for (auto [at, us] : tempos) {
      s += double(at - tick) * usPerQuarter / 1e6 / division;
      tick = at;
      usPerQuarter = us;
    }
    return s + double(lastTick - tick) * usPerQuarter / 1e6 / division;
  }
};

std::optional<MidiSummary> readMidi(const QByteArray &b) {
  MidiSummary m;
  if (!b.startsWith("MThd") || be(b, 4, 4) != 6)
    return std::nullopt;
  m.format = int(be(b, 8, 2));
  m.tracks = int(be(b, 10, 2));
  m.division = int(be(b, 12, 2));
  qsizetype pos = 14;
  while (pos + 8 <= b.size()) {
    if (b.mid(pos, 4) != "MTrk")
      return std::nullopt;
    const qsizetype end = pos + 8 + be(b, pos + 4, 4);
    if (end > b.size())
      return std::nullopt;
    qsizetype p = pos + 8;
    auto varlen = [&] {
      uint32_t v = 0;
      uint8_t c;
      do {
        c = uint8_t(b[p++]);
        v = (v << 7) | (c & 0x7F);
      } while ((c & 0x80) && p < end);
      return v;
    };
    uint32_t tick = 0;
    uint8_t running = 0;
    bool ended = false;
    while (p < end && !ended) {
      tick += varlen();
      uint8_t status = uint8_t(b[p]);
      if (status == 0xFF) {
        const uint8_t type = uint8_t(b[p + 1]);
        p += 2;
        const uint32_t len = varlen();
        if (type == 0x51 && len == 3)
          m.tempos[tick] = be(b, p, 3);
        ended = type == 0x2F;
        p += len;
      } else if (status == 0xF0 || status == 0xF7) {
        ++p;
        p += varlen();
      } else {
        if (status & 0x80) {
          running = status;
          ++p;
        }
        if ((running & 0xF0) == 0xC0)
          ++m.programChanges;
        p += ((running & 0xF0) == 0xC0 || (running & 0xF0) == 0xD0) ? 1 : 2;
      }
    }
    if (!ended || p != end)
      return std::nullopt;
    m.lastTick = std::max(m.lastTick, tick);
    ++m.tracksRead;
    pos = end;
  }
  return m;
}

TEST(Resources, TuneIsAFormat1MidiFileOfEightTracksLastingOverNinetySeconds) {
  const auto midi = readMidi(loadResData(platform::ResTune));
  ASSERT_TRUE(midi);
  EXPECT_EQ(midi->format, 1);
  EXPECT_EQ(midi->tracks, 8);
  EXPECT_EQ(midi->tracksRead, 8);
  EXPECT_EQ(midi->division, 120);
  EXPECT_GE(midi->programChanges, 7) << "each instrument track picks its instrument";
  ASSERT_FALSE(midi->tempos.empty());
  EXPECT_EQ(midi->tempos.begin()->first, 0u) << "the tempo is set before the first note";
  EXPECT_GE(midi->seconds(), 90.0);
  EXPECT_LE(midi->seconds(), 240.0);
}

struct WaveFormat {
  uint16_t tag = 0, channels = 0, bits = 0;
  uint32_t rate = 0, frames = 0;
};

// Reads the fmt chunk and the length in frames (the fact chunk for compressed data).
std::optional<WaveFormat> readWave(const QByteArray &b) {
  WaveFormat w;
  bool haveFmt = false;
  uint32_t dataBytes = 0, factFrames = 0;
  for (qsizetype pos = 12; pos + 8 <= b.size();) {
    const QByteArray id = b.mid(pos, 4);
    const uint32_t size = le(b, pos + 4, 4);
    if (id == "fmt ") {
      w.tag = uint16_t(le(b, pos + 8, 2));
      w.channels = uint16_t(le(b, pos + 10, 2));
      w.rate = le(b, pos + 12, 4);
      w.bits = uint16_t(le(b, pos + 22, 2));
      haveFmt = true;
    } else if (id == "fact") {
      factFrames = le(b, pos + 8, 4);
    } else if (id == "data") {
      dataBytes = size;
    }
    pos += 8 + size + (size & 1);
  }
  if (!haveFmt || dataBytes == 0)
    return std::nullopt;
  w.frames = w.tag == 1 ? dataBytes / (w.channels * w.bits / 8) : factFrames;
  return w;
}

// Each sound, played as the program plays it, is heard for the length its
// file declares: from its first block to its last, then silence.
TEST(Resources, EachSoundPlaysToItsLength) {
  platform::AudioEngine &engine = platform::audioEngine();
  engine.setManualRendering(true);
  platform::WaveSoundPlayer player(engine);
  constexpr int kBlock = 441; // 10 ms
  for (int id : {platform::ResStartSound, platform::ResAboutSound, platform::ResClickSound}) {
    SCOPED_TRACE(id);
    const QByteArray bytes = loadResData(id);
    const auto declared = readWave(bytes);
    ASSERT_TRUE(declared);
    const double length = double(declared->frames) / declared->rate;
    ASSERT_GT(length, 0.1);

    player.play(bytes);
    std::vector<float> heard;
    while (player.remainingFrames() > 0 && heard.size() < size_t{2 * 60 * 44100}) {
      const std::vector<float> block = engine.renderManual(kBlock);
      heard.insert(heard.end(), block.begin(), block.end());
    }
    const double played = double(heard.size()) / 2 / platform::AudioEngine::kSampleRate;
    // GSM lengths come in blocks of 320 samples; the last block rendered may run past.
    EXPECT_NEAR(played, length, 320.0 / declared->rate + double(kBlock) / 44100);
    auto audible = [&](double from, double to) {
      const auto begin = heard.begin() + std::ptrdiff_t(from * double(heard.size())) / 2 * 2;
      const auto end = heard.begin() + std::ptrdiff_t(to * double(heard.size())) / 2 * 2;
      return std::any_of(begin, end, [](float v) { return std::abs(v) > 1e-3f; });
    };
    EXPECT_TRUE(audible(0, 0.5)) << "silent";
    const std::vector<float> after = engine.renderManual(kBlock);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float v) { return v == 0.0f; }))
        << "still playing past its length";
  }
  engine.setManualRendering(false);
}

QString decodeWindows1252(const QByteArray &bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.isValid() ? QString(decoder(bytes)) : QString();
}

// A static page in windows-1252: the bullets are a byte that windows-1252
// alone reads as a bullet, so a reader that gets the encoding wrong shows it.
TEST(Resources, FeaturesPageIsAStaticWindows1252Page) {
  const QByteArray bytes = loadResData(platform::ResFeatures);
  ASSERT_TRUE(bytes.contains("charset=windows-1252"));
  const QString page = decodeWindows1252(bytes);
  ASSERT_FALSE(page.isEmpty()) << "no windows-1252 decoder";
  EXPECT_TRUE(bytes.contains('\x95'));
  EXPECT_TRUE(page.contains(QChar(0x2022)));
  EXPECT_FALSE(page.contains("<script", Qt::CaseInsensitive));
}

} // namespace

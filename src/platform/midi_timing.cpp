/*
 * Parses a Standard MIDI File far enough to learn its tempo map and its length, then converts
 * between ticks and seconds with that map. parseMidiTiming reads the header, walks each track
 * chunk with a bounds-checked Reader and gathers tempo events into a map keyed by tick. It takes
 * the longest track as the tune's length. Each Tempo entry it builds carries the seconds already
 * elapsed at its tick, so secondsAt and tickAt each need only a binary search and one linear step.
 */
#include "platform/midi_timing.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

// Reads big-endian integers and variable-length quantities within [begin, end); a read past end
// clears ok_ and yields 0 rather than stopping, so callers check ok() once after a run of reads.
class Reader {
public:
  Reader(const QByteArray &b, qsizetype begin, qsizetype end) : b_(b), pos_(begin), end_(end) {}
  bool atEnd() const { return pos_ >= end_; }
  bool ok() const { return ok_; }
  unsigned byte() {
    if (pos_ >= end_) {
      ok_ = false;
      return 0;
    }
    return static_cast<unsigned char>(b_[pos_++]);
  }
  unsigned peek() const { return pos_ < end_ ? static_cast<unsigned char>(b_[pos_]) : 0; }
  unsigned long be(int n) {
    unsigned long v = 0;
    for (int i = 0; i < n; ++i)
      v = (v << 8) | byte();
    return v;
  }
  // At most four bytes of seven bits each, e.g. 0x81 0x00 gives 128; a fourth byte whose high bit
  // is still set fails the read.
  unsigned long vlq() {
    unsigned long v = 0;
    for (int i = 0; i < 4; ++i) {
      const unsigned c = byte();
      v = (v << 7) | (c & 0x7f);
      if (!(c & 0x80))
        return v;
    }
    ok_ = false;
    return v;
  }
  void skip(unsigned long n) {
    // Skipping past end fails the read and parks the position at end, which also ends the caller's
    // atEnd() loop.
    if (n > static_cast<unsigned long>(end_ - pos_)) {
      ok_ = false;
      pos_ = end_;
    } else {
      pos_ += static_cast<qsizetype>(n);
    }
  }
  qsizetype pos() const { return pos_; }

private:
  const QByteArray &b_;
  qsizetype pos_, end_;
  bool ok_ = true;
};

// Data bytes that follow a channel status byte.
int dataBytes(unsigned status) {
  const unsigned kind = status & 0xf0;
  // Program change (0xc0) and channel pressure (0xd0) carry one data byte; the other channel
  // messages carry two.
  return (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
}

} // namespace

// Takes the last tempo at or before tick, or the first one for an earlier tick, which needs tempos
// to be non-empty as parseMidiTiming leaves it.
double MidiTiming::secondsAt(double tick) const {
  auto it = std::upper_bound(tempos.begin(), tempos.end(), tick, [](double t, const Tempo &x) {
    return t < static_cast<double>(x.tick);
  });
  const Tempo &t = it == tempos.begin() ? *it : *std::prev(it);
  return t.secondsAtTick + (tick - static_cast<double>(t.tick)) * t.secondsPerTick;
}

// The inverse of secondsAt, searching by start time instead; it neither allocates nor locks.
double MidiTiming::tickAt(double seconds) const CLINOVA_NONBLOCKING {
  auto it = std::upper_bound(tempos.begin(), tempos.end(), seconds,
                             [](double s, const Tempo &x) { return s < x.secondsAtTick; });
  const Tempo &t = it == tempos.begin() ? *it : *std::prev(it);
  return static_cast<double>(t.tick) + (seconds - t.secondsAtTick) / t.secondsPerTick;
}

std::optional<MidiTiming> parseMidiTiming(const QByteArray &smf) {
  Reader head(smf, 0, smf.size());
  // A header needs 14 bytes: the tag, a 4-byte length and three 2-byte fields.
  if (smf.size() < 14 || !smf.startsWith("MThd"))
    return std::nullopt;
  head.skip(4);
  const unsigned long headerLength = head.be(4);
  head.be(2); // format
  const unsigned long trackCount = head.be(2);
  const unsigned long division = head.be(2);
  if (!head.ok() || headerLength < 6 || division == 0)
    return std::nullopt;
  // Header bytes beyond the six known ones are skipped.
  head.skip(headerLength - 6);

  // Timecode divisions tick at a fixed rate; otherwise the tempo sets it.
  const bool timecode = division & 0x8000;
  // The high byte is minus the frames a second, the low byte ticks a frame; zero ticks would
  // divide by zero.
  if (timecode && (division & 0xff) == 0)
    return std::nullopt;
  // E.g. division 0xE728: 256 - 0xE7 = 25 frames a second, 0x28 = 40 ticks a frame, so 1/1000 s a
  // tick.
  const double timecodeSecondsPerTick =
      timecode ? 1.0 / ((256 - (division >> 8)) * static_cast<double>(division & 0xff)) : 0.0;
  const double ticksPerQuarter = static_cast<double>(division & 0x7fff);

  // Microseconds per quarter note, keyed by tick; a file's own tempo at tick 0 replaces this
  // default.
  std::map<long long, unsigned long> tempoAt{{0, 500000}}; // 120 beats a minute until told
  long long totalTicks = 0;
  unsigned long tracksRead = 0;
  qsizetype pos = head.pos();
  // Chunks that are not MTrk are stepped over without counting as tracks.
  while (tracksRead < trackCount && pos + 8 <= smf.size()) {
    Reader chunk(smf, pos, smf.size());
    const bool isTrack = smf.mid(pos, 4) == "MTrk";
    chunk.skip(4);
    const unsigned long length = chunk.be(4);
    const qsizetype begin = chunk.pos();
    // A chunk running past the data makes the whole file unreadable.
    if (!chunk.ok() || length > static_cast<unsigned long>(smf.size() - begin))
      return std::nullopt;
    pos = begin + static_cast<qsizetype>(length);
    if (!isTrack)
      continue;
    ++tracksRead;
    Reader r(smf, begin, pos);
    long long tick = 0;
    unsigned running = 0;
    while (!r.atEnd() && r.ok()) {
      tick += static_cast<long long>(r.vlq());
      // Peeked, not read, so that a data byte under running status stays for the skip below.
      unsigned status = r.peek();
      if (status & 0x80)
        r.byte();
      else if (running)
        status = running;
      else
        return std::nullopt;
      if (status == 0xff) {
        const unsigned type = r.byte();
        const unsigned long len = r.vlq();
        // A later tempo at the same tick, from any track, replaces the earlier one.
        if (type == 0x51 && len == 3)
          tempoAt[tick] = r.be(3);
        else
          r.skip(len);
        // End of track stops this track even if bytes follow it.
        if (type == 0x2f)
          break;
      } else if (status == 0xf0 || status == 0xf7) {
        r.skip(r.vlq());
      } else if (status >= 0x80 && status < 0xf0) {
        // Only channel messages set running status; meta and system exclusive events leave it
        // unchanged.
        running = status;
        r.skip(static_cast<unsigned long>(dataBytes(status)));
      } else {
        return std::nullopt;
      }
    }
    if (!r.ok())
      return std::nullopt;
    // The longest track sets the tune's length.
    totalTicks = std::max(totalTicks, tick);
  }
  if (tracksRead == 0)
    return std::nullopt;

  MidiTiming timing;
  timing.totalTicks = totalTicks;
  double seconds = 0;
  // Each start time adds on from the previous tempo: at 480 ticks a quarter and 500000 µs, a
  // change at tick 960 starts at 960 × 0.5 / 480 = 1.0 s.
  for (auto it = tempoAt.begin(); it != tempoAt.end(); ++it) {
    if (!timing.tempos.empty()) {
      const auto &prev = timing.tempos.back();
      seconds =
          prev.secondsAtTick + static_cast<double>(it->first - prev.tick) * prev.secondsPerTick;
    }
    const double perTick =
        timecode ? timecodeSecondsPerTick
                 : static_cast<double>(std::max(it->second, 1ul)) / 1e6 / ticksPerQuarter;
    timing.tempos.push_back({it->first, seconds, perTick});
  }
  return timing;
}

} // namespace platform

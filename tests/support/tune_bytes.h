#pragma once
#include <QByteArray>

// A small Standard MIDI File built in memory: division 120, one track of
// quarter notes, 120 beats a minute for the first 8 quarters (4 s), then 60
// (32 quarters, 32 s): 36 s in all.
inline QByteArray testTune() {
  QByteArray track;
  auto delta = [&track](unsigned v) {
    unsigned char b[4];
    int n = 0;
    b[n++] = v & 0x7f;
    while (v >>= 7)
      b[n++] = static_cast<unsigned char>(0x80 | (v & 0x7f));
    while (n)
      track.append(static_cast<char>(b[--n]));
  };
  auto bytes = [&track](std::initializer_list<int> bs) {
    for (int b : bs)
      track.append(static_cast<char>(b));
  };
  delta(0);
  bytes({0xff, 0x51, 3, 0x07, 0xa1, 0x20}); // 500000 us a quarter
  delta(0);
  bytes({0xc0, 0}); // piano
  for (int q = 0; q < 40; ++q) {
    if (q == 8) {
      delta(0);
      bytes({0xff, 0x51, 3, 0x0f, 0x42, 0x40}); // 1000000 us a quarter
    }
    delta(0);
    bytes({0x90, 60 + q % 12, 100});
    delta(120);
    bytes({60 + q % 12, 0}); // running status, velocity 0 ends the note
  }
  delta(0);
  bytes({0xff, 0x2f, 0});

  QByteArray smf("MThd\0\0\0\6\0\0\0\1\0\x78", 14);
  smf.append("MTrk");
  const auto n = static_cast<unsigned>(track.size());
  for (int shift : {24, 16, 8, 0})
    smf.append(static_cast<char>((n >> shift) & 0xff));
  return smf + track;
}

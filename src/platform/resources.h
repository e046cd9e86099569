#pragma once
#include <QByteArray>

namespace platform {

// The five media resources embedded in the program.
enum ResourceId {
  ResTune = 101,       // Standard MIDI file, the waiting-room tune
  ResFeatures = 102,   // features page, HTML in windows-1252
  ResStartSound = 103, // WAVE, GSM 6.10
  ResAboutSound = 104, // WAVE, GSM 6.10
  ResClickSound = 105, // WAVE, PCM
};

// The bytes of resource `id`; empty for any id that is not one of the five.
QByteArray loadResData(int id);

} // namespace platform

#pragma once
#include <QByteArray>
#include <memory>

namespace platform {

// The simple sound call: plays WAVE bytes from memory, asynchronously. A new
// call cuts off the sound still playing; bytes that cannot be played are
// silence, never an error.
class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  virtual void play(const QByteArray &wave) = 0;
  virtual void stop() = 0;
};

SoundPlayer &soundPlayer();
void setSoundPlayer(std::unique_ptr<SoundPlayer> p);

} // namespace platform

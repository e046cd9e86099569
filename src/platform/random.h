#pragma once
#include <cstdint>
#include <memory>

namespace platform {

// One program-wide uniform source in [0, 1). It always starts from the same
// state, so every run of the program draws the same sequence.
class Random {
public:
  virtual ~Random() = default;
  virtual float next() = 0;
};

// A 24-bit linear congruential generator: the same sequence every run.
class SequenceRandom : public Random {
public:
  float next() override;

private:
  std::uint32_t state_ = 0x50000;
};

Random &random();
void setRandom(std::unique_ptr<Random> r);

} // namespace platform

/*
 * Provides the program-wide random source, by default a 24-bit linear congruential generator.
 */
#include "platform/random.h"
#include "platform/seam.h"

namespace platform {

using RandomSeam = Seam<Random, SequenceRandom>;

float SequenceRandom::next() {
  // The 24-bit mask keeps next() below 1.
  state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<float>(state_) / 16777216.0f;
}

Random &random() { return RandomSeam::get(); }
void setRandom(std::unique_ptr<Random> r) { RandomSeam::set(std::move(r)); }

} // namespace platform

#include "platform/random.h"

namespace platform {

namespace {
std::unique_ptr<Random> &current() {
  static std::unique_ptr<Random> r = std::make_unique<SequenceRandom>();
  return r;
}
} // namespace

float SequenceRandom::next() {
  state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<float>(state_) / 16777216.0f;
}

float ScriptedRandom::next() {
  if (values_.empty())
    return 0.5f;
  const float v = values_.front();
  values_.pop_front();
  return v;
}

Random &random() { return *current(); }
void setRandom(std::unique_ptr<Random> r) { current() = std::move(r); }

} // namespace platform

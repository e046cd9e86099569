#pragma once
#include <memory>

namespace platform {

// One program-wide implementation of an interface, the real one unless a
// test installs its double.
template <class Interface, class Default> class Seam {
public:
  static Interface &get() { return *slot(); }
  static void set(std::unique_ptr<Interface> p) { slot() = std::move(p); }

private:
  static std::unique_ptr<Interface> &slot() {
    static std::unique_ptr<Interface> p = std::make_unique<Default>();
    return p;
  }
};

} // namespace platform

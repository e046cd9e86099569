#include "app/forms.h"

#include <memory>

namespace app {

namespace {
std::unique_ptr<Forms> &instance() {
  static std::unique_ptr<Forms> f;
  return f;
}
} // namespace

Forms &forms() {
  if (!instance())
    instance() = std::make_unique<Forms>();
  return *instance();
}

void resetForms() {
  releaseForms();
  instance() = std::make_unique<Forms>();
}

void releaseForms() { instance().reset(); }

} // namespace app

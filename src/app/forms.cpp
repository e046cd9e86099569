/*
 * Keeps one lazily built Forms object: forms() makes it on first use, releaseForms() destroys it
 * and resetForms() swaps in a fresh one.
 */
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

std::vector<ui::Form *> allForms() {
  Forms &f = forms();
#define CLINOVA_WINDOW_ADDRESS(name) &f.name,
  return {CLINOVA_WINDOWS(CLINOVA_WINDOW_ADDRESS)};
#undef CLINOVA_WINDOW_ADDRESS
}

void resetForms() {
  // Destroying first means the old and new windows never exist together.
  releaseForms();
  instance() = std::make_unique<Forms>();
}

void releaseForms() { instance().reset(); }

} // namespace app

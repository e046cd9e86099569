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
  // Keep in step with the members of Forms.
  return {&f.MDIForm1, &f.Form1,  &f.Form3,  &f.Form4,  &f.Form5,  &f.Form7,  &f.Form8, &f.Form10,
          &f.Form16,   &f.Form21, &f.Form26, &f.Form29, &f.Form32, &f.Form33, &f.Form38};
}

void resetForms() {
  releaseForms();
  instance() = std::make_unique<Forms>();
}

void releaseForms() { instance().reset(); }

} // namespace app

#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// The desktop's "open" action: a mailto: or web address goes to the user's
// mail program or browser, anything else is started as a program.
class Shell {
public:
  virtual ~Shell() = default;
  // False when the request could not be handed over at all.
  virtual bool open(const QString &target) = 0;
};

class DesktopShell : public Shell {
public:
  bool open(const QString &target) override;
};

// Test double: remembers every target and answers with `result`.
class RecordingShell : public Shell {
public:
  bool open(const QString &target) override {
    opened.append(target);
    return result;
  }
  QStringList opened;
  bool result = true;
};

// True for the addresses the desktop opens itself rather than as a program.
bool isAddress(const QString &target);

Shell &shell();
void setShell(std::unique_ptr<Shell> s);

} // namespace platform

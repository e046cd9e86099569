#pragma once
#include <QString>
#include <memory>

namespace platform {

// One request for the desktop's "open" action, with every value the caller
// passes. The owner window is not needed on this desktop.
struct ShellRequest {
  QString operation = QStringLiteral("open");
  QString file; // a program, a mailto: address or a web address
  QString parameters;
  QString directory;
  int showMode = 1; // 1 normal window, 3 maximized
};

// What came of a request. Only CallFailed is an error of the call itself;
// a program or handler that is not there is the desktop's answer, not a failure.
enum class ShellOutcome { Started, NotFound, CallFailed };

// The desktop's "open" action: a mailto: or web address goes to the user's
// mail program or browser, anything else is started as a program.
class Shell {
public:
  virtual ~Shell() = default;
  virtual ShellOutcome execute(const ShellRequest &request) = 0;
  // The "open" action on `target` with no parameters, as a normal window.
  // False when nothing was started.
  bool open(const QString &target) {
    ShellRequest r;
    r.file = target;
    return execute(r) == ShellOutcome::Started;
  }
};

// The desktop's own handlers. The system address book "WAB.EXE" maps to the
// desktop's contacts program where one is installed.
class DesktopShell : public Shell {
public:
  ShellOutcome execute(const ShellRequest &request) override;
};

// True for the addresses the desktop opens itself rather than as a program.
bool isAddress(const QString &target);

// The program that stands in for `program` on this desktop, searched on PATH:
// "WAB.EXE" becomes the first contacts program found; others are looked up
// as they are. Empty when none is installed.
QString resolveProgram(const QString &program);

Shell &shell();
void setShell(std::unique_ptr<Shell> s);

} // namespace platform

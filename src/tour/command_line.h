#pragma once
// The operator's command line of `clinova-tour`, read before anything is
// started: the options, else the environment variables of old.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tour {

struct CommandLine {
  enum class Outcome { Run, Help, Version, Error };
  Outcome outcome = Outcome::Run;
  // What to print: the help, the version, or the one line of an error.
  QString message;

  double pace = 1;          // times a person's pace
  int steps = -1;           // end after so many steps (-1: no end)
  int rounds = -1;          // end after so many rounds (-1: no end)
  QString shots;            // a folder for a picture of each step held, made if need be
  double resumeAfter = 120; // seconds untouched before the tour comes back; 0: never
};

// Exit statuses: a usage error, and a tour already running on the desktop.
inline constexpr int kUsageError = 2;
inline constexpr int kAlreadyRunning = 3;

// Reads `arguments` (the program's name first). Qt's own options (-platform,
// -display, ...) are let through for Qt.
CommandLine
readCommandLine(const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

} // namespace tour

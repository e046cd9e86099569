#pragma once
// What the windows reach outside themselves, kept on the test's desk: a
// Windows folder of its own, a shell that records instead of opening, message
// boxes answered at once. `leave()` puts the real ones back and a full-size
// screen for the next test.
#include "platform/screen.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

struct QuietDesk {
  QTemporaryDir windir;

  // False when the Windows folder could not be made.
  bool take() {
    if (!windir.isValid())
      return false;
    qputenv("Windir", QFile::encodeName(windir.path()));
    platform::setShell(std::make_unique<platform::RecordingShell>());
    ui::setMsgBoxHandler([](const QString &, const QString &) {});
    return true;
  }
  void leave() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMsgBoxHandler(nullptr);
    platform::setShell(std::make_unique<platform::DesktopShell>());
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    qunsetenv("Windir");
  }
};

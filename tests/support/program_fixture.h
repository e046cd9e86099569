#pragma once
// The program with the patient window open, a recording shell, recorded
// message boxes and a Windows folder of the test's own.
#include "app/forms.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgramTest : public ::testing::Test {
protected:
  // The screen width the patient window opens on, in twips.
  explicit ProgramTest(double screenTwips = 19200) : screenTwips_(screenTwips) {}
  void SetUp() override {
    qputenv("Windir", windir.path().toLocal8Bit());
    auto recording = std::make_unique<platform::RecordingShell>();
    shell = recording.get();
    platform::setShell(std::move(recording));
    ui::setMsgBoxHandler([this](const QString &prompt, const QString &title) {
      messages.append(prompt);
      titles.append(title);
    });
    platform::setScreen(std::make_unique<platform::FixedScreen>(screenTwips_, 15360));
    app::resetForms();
    app::forms().Form1.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    app::resetForms();
    ui::setMsgBoxHandler({});
    platform::setShell(std::make_unique<platform::DesktopShell>());
    qunsetenv("Windir");
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
  }
  static Form1 &form1() { return app::forms().Form1; }

  QTemporaryDir windir;
  platform::RecordingShell *shell = nullptr;
  QStringList messages, titles;

private:
  double screenTwips_;
};

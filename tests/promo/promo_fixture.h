#pragma once
// The patient window open, a recording shell and a Windows folder of the
// test's own.
#include "app/forms.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PromoTest : public ::testing::Test {
protected:
  void SetUp() override {
    qputenv("Windir", windir.path().toLocal8Bit());
    auto recording = std::make_unique<platform::RecordingShell>();
    shell = recording.get();
    platform::setShell(std::move(recording));
    ui::setMsgBoxHandler([this](const QString &prompt, const QString &title) {
      messages.append(prompt);
      titles.append(title);
    });
    // A small screen, where the patient window keeps the state it is given.
    platform::setScreen(std::make_unique<platform::FixedScreen>(11520, 8640));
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
  static platform::ManualClock &clock() {
    return static_cast<platform::ManualClock &>(platform::clock());
  }
  static Form1 &form1() { return app::forms().Form1; }
  static Form38 &form38() { return app::forms().Form38; }
  static Form16 &form16() { return app::forms().Form16; }

  QTemporaryDir windir;
  platform::RecordingShell *shell = nullptr;
  QStringList messages, titles;
};

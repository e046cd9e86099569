#pragma once
// Fresh window objects for every test, the patient window open as it is
// whenever the user can reach the other windows.
#include "app/forms.h"
#include "platform/screen.h"
#include "testing/doubles.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

class FreshWindowsTest : public ::testing::Test {
protected:
  void TearDown() override { app::resetForms(); }

  // On the screen the test runs on, or on one `screenTwips` wide.
  static void openPatientWindow(std::optional<double> screenTwips = std::nullopt) {
    if (screenTwips)
      platform::setScreen(std::make_unique<platform::FixedScreen>(*screenTwips, 15360));
    app::resetForms();
    form1().show();
    QApplication::processEvents();
  }
  static Form1 &form1() { return app::forms().Form1; }
  static MDIForm1 &frame() { return app::forms().MDIForm1; }
};

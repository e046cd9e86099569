#pragma once
// Fresh windows for every test, on a screen of a chosen width.
#include "app/forms.h"
#include "app/program_state.h"
#include "platform/screen.h"
#include "testing/doubles.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

class PatientWindowTest : public ::testing::Test {
protected:
  void open(double screenTwips = 19200) {
    platform::setScreen(std::make_unique<platform::FixedScreen>(screenTwips, 15360));
    app::resetForms();
    form1().show();
    QApplication::processEvents();
  }
  void TearDown() override { app::resetForms(); }
  static Form1 &form1() { return app::forms().Form1; }
  static MDIForm1 &frame() { return app::forms().MDIForm1; }
};

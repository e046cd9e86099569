#pragma once
// Fresh windows for every test, on a screen of a chosen width.
#include "../support/fresh_windows.h"
#include "app/forms.h"
#include "platform/screen.h"
#include "testing/doubles.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

class PatientWindowTest : public FreshWindowsTest {
protected:
  static void open(double screenTwips = 19200) { openPatientWindow(screenTwips); }
};

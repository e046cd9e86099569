// Faults the storms found, each as the shortest way to show it. They show
// under the sanitizers of the test build.
#include "../support/settle.h"
#include "app/forms.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// Fresh windows, the patient window's city box holding the focus.
Form1 &openWithTheCityBoxFocused() {
  app::resetForms();
  Form1 &f = app::forms().Form1;
  f.show();
  settle();
  app::forms().MDIForm1.window()->activateWindow();
  settle();
  f.ComboCity->setFocus();
  settle();
  return f;
}

// Dropping the windows while a box of the hosted patient window has the focus:
// taking the window out of the frame moves the focus, and the box's LostFocus
// handler ran on a window object already half destroyed (storm seed 202).
TEST(StormRegressions, WindowsDroppedWhileABoxOfTheHostedWindowHasTheFocus) {
  Form1 &f = openWithTheCityBoxFocused();
  ASSERT_TRUE(f.CmdCityDistrictEdit(0).visible()) << "the box did not get the focus";
  app::resetForms();
  settle();
  EXPECT_FALSE(app::forms().Form1.isLoaded());
}

// The same for a plain unload: once the window is going, its handlers stay
// quiet even as its widgets lose the focus.
TEST(StormRegressions, AnUnloadingWindowRunsNoHandlersOfItsControls) {
  Form1 &f = openWithTheCityBoxFocused();
  ASSERT_TRUE(f.CmdCityDistrictEdit(0).visible());
  int lost = 0;
  f.ComboCity->onLostFocus = [&lost] { ++lost; };
  f.unload();
  settle();
  EXPECT_EQ(lost, 0);
  app::resetForms();
  settle();
}

} // namespace

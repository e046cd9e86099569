// The windows on a desktop with a dark palette: every fixed text colour of the
// designs stands on the faces it was chosen for, so each window shows the
// same colours as under the default palette.
#include "../support/settle.h"
#include "app/forms.h"
#include "app/look.h"
#include "platform/screen.h"
#include "testing/doubles.h"
#include "ui/mdi_child_form.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>
#include <map>

namespace {

// A dark desktop's palette, every role set (as a theme's is).
QPalette darkDesktop() {
  QPalette p;
  const auto set = [&p](QPalette::ColorRole role, QColor c) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setColor(group, role, c);
  };
  set(QPalette::Window, QColor(53, 53, 53));
  set(QPalette::WindowText, QColor(238, 238, 236));
  set(QPalette::Base, QColor(45, 45, 45));
  set(QPalette::AlternateBase, QColor(60, 60, 60));
  set(QPalette::Text, QColor(238, 238, 236));
  set(QPalette::Button, QColor(60, 60, 60));
  set(QPalette::ButtonText, QColor(238, 238, 236));
  set(QPalette::BrightText, QColor(255, 255, 255));
  set(QPalette::Light, QColor(80, 80, 80));
  set(QPalette::Midlight, QColor(70, 70, 70));
  set(QPalette::Mid, QColor(40, 40, 40));
  set(QPalette::Dark, QColor(30, 30, 30));
  set(QPalette::Shadow, QColor(10, 10, 10));
  set(QPalette::Highlight, QColor(21, 83, 158));
  set(QPalette::HighlightedText, QColor(255, 255, 255));
  set(QPalette::ToolTipBase, QColor(30, 30, 30));
  set(QPalette::ToolTipText, QColor(238, 238, 236));
  set(QPalette::PlaceholderText, QColor(150, 150, 150));
  return p;
}

// What every window the program lists shows in its inner area, opened as a
// person meets it (over the patient window) and closed again.
std::map<QString, QImage> everyWindow() {
  std::map<QString, QImage> shots;
  const size_t count = app::allForms().size();
  for (size_t i = 0; i < count; ++i) {
    // Fresh windows each time: the list is made again with them.
    app::resetForms();
    ui::Form *f = app::allForms()[i];
    app::forms().Form1.show();
    f->show();
    settle();
    if (!f->isLoaded() || !f->window()->isVisible())
      continue;
    shots[f->name()] = f->client()->grab().toImage();
  }
  app::resetForms();
  settle();
  return shots;
}

// The pixels of the two pictures that differ.
int differing(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class DesktopPalette : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    ui::setMsgBoxHandler([](const QString &, const QString &) {});
    // A blinking caret would make two grabs of one window differ by its pixels.
    flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    app::resetForms();
    ui::setMsgBoxHandler(nullptr);
    QApplication::setPalette(app::designPalette());
    QApplication::setCursorFlashTime(flashTime);
  }
  int flashTime = 0;
};

TEST_F(DesktopPalette, DarkDesktopLeavesEveryWindowAsDrawn) {
  QApplication::setPalette(app::designPalette());
  const std::map<QString, QImage> designed = everyWindow();
  ASSERT_TRUE(designed.count(QStringLiteral("Form1")));

  // Left to the desktop's palette, the windows change: what the check below
  // would miss is shown to matter.
  QApplication::setPalette(darkDesktop());
  const std::map<QString, QImage> desktop = everyWindow();
  EXPECT_GT(differing(designed.at(QStringLiteral("Form1")), desktop.at(QStringLiteral("Form1"))), 0)
      << "the dark palette does not reach the patient window";

  // The program's own palette, taken at the start and kept when the desktop
  // changes its palette later: every window as designed, pixel for pixel.
  app::keepDesignPalette();
  for (const char *when : {"at the start", "after the desktop changed"}) {
    SCOPED_TRACE(when);
    const std::map<QString, QImage> kept = everyWindow();
    ASSERT_EQ(kept.size(), designed.size());
    for (const auto &[name, shot] : designed)
      EXPECT_EQ(differing(shot, kept.at(name)), 0) << name.toStdString();
    QApplication::setPalette(darkDesktop());
  }
}

} // namespace

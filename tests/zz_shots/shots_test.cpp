// Local only (not committed): screenshots of every window for the issue notes.
#include "app/forms.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "ui/form.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Reads the output folder from SHOTS, falling back to a fixed default. It creates the folder and
// its parents on every call, so each save has somewhere to write.
QString dir() {
  const QString d = qEnvironmentVariable("SHOTS", "/work/shots/issue18/x");
  QDir().mkpath(d);
  return d;
}
// grab() renders only the widget and its children into a pixmap, not whatever lies over it on
// screen. A failed save goes unreported.
void save(QWidget *w, const QString &name) { w->grab().save(dir() + "/" + name + ".png"); }
// Five passes of the event loop let queued shows, focus changes and repaints be handled before a
// grab.
void settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

class Shots : public ::testing::TestWithParam<double> {
protected:
  // The shell, message box handler and screen are replaced before resetForms, so the forms built
  // afterwards use them. Form1 is shown last.
  void SetUp() override {
    // Windir points at a fresh temporary folder that exists for as long as the fixture does.
    qputenv("Windir", QFile::encodeName(windir.path()));
    platform::setShell(std::make_unique<platform::RecordingShell>());
    // Message boxes are swallowed, so no dialog stops the test.
    ui::setMsgBoxHandler([](const QString &, const QString &) {});
    platform::setScreen(std::make_unique<platform::FixedScreen>(GetParam(), 15360));
    app::resetForms();
    app::forms().Form1.show();
    settle();
  }
  void TearDown() override { app::resetForms(); }
  // With the two instantiated values, 19200 gives "wide" and 9600 gives "narrow", used as the file
  // name prefix.
  QString tag() const { return GetParam() > 12000 ? "wide" : "narrow"; }
  QTemporaryDir windir;
};

TEST_P(Shots, Windows) {
  for (ui::Form *f : app::allForms()) {
    f->show();
    settle();
    // A form that did not load when shown is skipped and gets no picture.
    if (!f->isLoaded())
      continue;
    save(f->window(), tag() + "-" + f->name());
    if (f->name() == "Form4") {
      auto *ok = f->control("CmdOK");
      ok->widget()->setFocus();
      settle();
      save(ok->widget(), tag() + "-Form4-OK-focused");
      save(f->window(), tag() + "-Form4-OK-focused-window");
    }
    // MDIForm1 and Form1 stay loaded because the steps after the loop use Form1.
    if (f != &app::forms().MDIForm1 && f != &app::forms().Form1)
      f->unload();
    settle();
  }
  Form1 &p = app::forms().Form1;
  p.window()->activateWindow();
  settle();
  auto *find = p.control("CmdFind");
  find->widget()->setFocus();
  settle();
  save(find->widget(), tag() + "-Form1-Find-focused");
  save(p.control("picToolBar")->widget(), tag() + "-Form1-toolbar-Find-focused");
  auto *side = p.control("CmdPatients");
  side->widget()->setFocus();
  settle();
  save(p.control("PictureVerticalMenu")->widget(), tag() + "-Form1-side-focused");
}

TEST_P(Shots, TabFromPatientSection) {
  Form1 &p = app::forms().Form1;
  p.window()->activateWindow();
  settle();
  // The first text box of the Patient section.
  QWidget *start = nullptr;
  for (const auto &c : p.controls())
    if (c->name() == "txtFields" && c->widget() && c->widget()->isVisible()) {
      start = c->widget();
      break;
    }
  start->setFocus();
  settle();
  // Each Tab goes to whichever widget holds focus at that moment. The typed text then shows where
  // focus ended after 36 presses.
  for (int i = 0; i < 36; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "KEYTEST");
  settle();
  save(p.window(), tag() + "-Form1-after-36-tabs-KEYTEST");
  static_cast<ui::CommandButton *>(p.control("CmdPatientPicture"))->click();
  settle();
  save(p.window(), tag() + "-Form1-information-section-after-KEYTEST");
}

TEST_P(Shots, MenuByKeyboard) {
  app::forms().MDIForm1.window()->activateWindow();
  settle();
  QWidget *focus = QApplication::focusWidget();
  ASSERT_TRUE(focus);
  QTest::keyClick(focus, Qt::Key_F10);
  settle();
  // A popup menu is a window of its own, so the whole primary screen is grabbed as well as the
  // frame.
  QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  screen.save(dir() + "/" + tag() + "-F10-screen.png");
  if (auto *popup = QApplication::activePopupWidget())
    save(popup, tag() + "-F10-popup");
  save(app::forms().MDIForm1.window(), tag() + "-F10-frame");
  std::printf("focus after F10: %s popup %p\n",
              QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                          : "none",
              (void *)QApplication::activePopupWidget());
  // Alt+F into the password box
  auto *pw = app::forms().Form1.control("Text1");
  // An open popup is closed first, so the key press reaches the password box instead of the menu.
  if (QApplication::activePopupWidget())
    QApplication::activePopupWidget()->close();
  pw->widget()->setFocus();
  static_cast<QLineEdit *>(pw->widget())->clear();
  // The box was cleared just before, so the printed text shows only what Alt+F itself put there.
  QTest::keyClick(pw->widget(), Qt::Key_F, Qt::AltModifier);
  std::printf("password after Alt+F: '%s'\n",
              qPrintable(static_cast<QLineEdit *>(pw->widget())->text()));
}

INSTANTIATE_TEST_SUITE_P(S, Shots, ::testing::Values(19200.0, 9600.0));
} // namespace

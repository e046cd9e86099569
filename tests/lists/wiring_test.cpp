// The patient window's commands open these windows, once each, in front.
#include "lists_fixture.h"
#include "ui/art_catalog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

QAction *menuAction(QMenuBar *bar, const QString &text) {
  // findChildren searches every level, so actions inside the bar's menus are found too; the match
  // is on the exact text, and the first match wins.
  for (QAction *a : bar->findChildren<QAction *>())
    if (a->text() == text)
      return a;
  return nullptr;
}

// name labels failures, run performs the command, window gives its form, and hidesPassword is
// whether Text1 of form1() should end up hidden.
struct Command {
  const char *name;
  std::function<void()> run;
  ui::Form &(*window)();
  bool hidesPassword;
};

TEST_F(ListsTest, EachCommandOpensItsWindowOnceAndBringsItForward) {
  app::Forms &f = forms();
  auto menu = [&](const char *caption) {
    return [&f, caption] {
      QAction *a = menuAction(f.MDIForm1.menuBar(), QString::fromLatin1(caption));
      // A failed ASSERT here leaves only this lambda; the loop goes on to the isLoaded check.
      ASSERT_NE(a, nullptr) << caption;
      a->trigger();
    };
  };
  auto press = [](QWidget *w) { return [w] { QTest::mouseClick(w, Qt::LeftButton); }; };
  const Command commands[] = {
      {"PExpanses", menu("Expenses"), []() -> ui::Form & { return app::forms().Form4; }, true},
      {"CmdFind", press(form1().CmdFind->widget()),
       []() -> ui::Form & { return app::forms().Form7; }, true},
      {"CmdExaminationEdit(0)", press(form1().CmdExaminationEdit(0).widget()),
       []() -> ui::Form & { return app::forms().Form32; }, false},
      {"CmdExaminationEdit(21)", press(form1().CmdExaminationEdit(21).widget()),
       []() -> ui::Form & { return app::forms().Form33; }, false},
  };
  // The available area leaves out what the desktop reserves, so each window must open fully within
  // it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Command &c : commands) {
    ui::Form &w = c.window();
    // Shown again before each command, so the check below sees only what this command did.
    form1().Text1->setVisible(true);
    c.run();
    QApplication::processEvents();
    ASSERT_TRUE(w.isLoaded()) << c.name;
    EXPECT_TRUE(w.window()->isVisible()) << c.name;
    EXPECT_EQ(form1().Text1->visible(), !c.hidesPassword) << c.name;
    EXPECT_TRUE(screen.contains(w.window()->frameGeometry())) << c.name;

    // A second command finds the window open: no new load, back in front.
    QWidget *first = w.window();
    // A new title would vanish if the window were loaded again, so an unchanged caption shows
    // there was no second load.
    w.window()->setWindowTitle(QStringLiteral("still here"));
    // Puts the frame in front, so the check below shows that the second run brought the window
    // forward again.
    f.MDIForm1.window()->activateWindow();
    QApplication::processEvents();
    c.run();
    QApplication::processEvents();
    EXPECT_EQ(w.window(), first) << c.name;
    EXPECT_EQ(w.caption(), QStringLiteral("still here")) << c.name;
    EXPECT_EQ(QApplication::activeWindow(), w.window()) << c.name;
  }
  // Checked once, after every window has been opened.
  EXPECT_EQ(ui::missingArt(), QStringList());
}

// Tab walks the input controls in the order the windows were designed with;
// the first has the focus when the window opens.
TEST_F(ListsTest, TabMovesThroughTheControlsInTheirOrder) {
  app::Forms &f = forms();
  open(f.Form4);
  // The first control repeats at the end: a Tab from the last control must wrap back to it.
  const std::vector<ui::WindowedControl *> expenses{
      f.Form4.Combo1.get(),   f.Form4.Combo2.get(), f.Form4.Text3.get(),     f.Form4.Text1.get(),
      f.Form4.Text4.get(),    f.Form4.Text2.get(),  f.Form4.CmdCancel.get(), f.Form4.CmdOK.get(),
      f.Form4.Command1.get(), f.Form4.Combo3.get(), f.Form4.Combo1.get()};
  open(f.Form7);
  const std::vector<ui::WindowedControl *> find{
      f.Form7.Combo4.get(), f.Form7.Combo1.get(),          f.Form7.Text1.get(),
      f.Form7.Text2.get(),  f.Form7.Combo2.get(),          f.Form7.PFilterRecords.get(),
      f.Form7.Check1.get(), f.Form7.PFindNextRecord.get(), f.Form7.Combo4.get()};
  for (const auto *order : {&expenses, &find}) {
    ui::Form &w = order->front()->form();
    w.window()->activateWindow();
    QApplication::processEvents();
    for (ui::WindowedControl *c : *order) {
      // The focus is read before each Tab and the key goes to it, so each step starts from
      // wherever the last Tab landed.
      QWidget *focus = QApplication::focusWidget();
      EXPECT_TRUE(focus == c->widget() || c->widget()->isAncestorOf(focus))
          << w.name().toStdString() << " " << c->name().toStdString()
          << " has not the focus: " << (focus ? focus->objectName().toStdString() : "none");
      QTest::keyClick(focus, Qt::Key_Tab);
    }
  }
}

} // namespace

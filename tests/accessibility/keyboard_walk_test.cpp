// A person who works by keyboard alone, with a screen reader: Tab goes once
// round the controls they see, in the order they read them, each named; no
// control hidden or covered ever has the focus or is told it has it (which
// is what the screen reader hears), whatever changes on the screen.
#include "walk.h"

#include "ui/controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <set>

namespace {

using walk::describe;
using walk::nameOf;

// What is wrong with one Tab stop, else empty. (What each name says is
// checked where the names are: here, that there is one a person can use.)
QString faultOf(QWidget *stop) {
  if (!walk::shownInFront(stop))
    return QStringLiteral("cannot be seen");
  const QString name = nameOf(stop).trimmed();
  if (name.isEmpty())
    return QStringLiteral("has no name");
  // A designer's name ("Check1") tells a person nothing.
  static const QRegularExpression designName(QStringLiteral("^[A-Z][A-Za-z]*[0-9]+$"));
  if (designName.match(name).hasMatch())
    return QStringLiteral("is named by its design name");
  return {};
}

// Tab once round from the first control a person sees: every stop seen and
// named, in reading order where the design sets no
// order of its own, and no control told it has the focus where it is not seen.
void expectGoodCycle(ui::Form &f, bool readingOrder) {
  QWidget *start = walk::firstStop(f);
  if (!start)
    return;
  walk::told().clear();
  const std::vector<QWidget *> stops = walk::tabCycle(start);
  EXPECT_GE(stops.size(), 1u);
  for (size_t i = 0; i < stops.size(); ++i) {
    ASSERT_NE(stops[i], nullptr) << "Tab " << i << " left the program";
    if (const QString fault = faultOf(stops[i]); !fault.isEmpty())
      ADD_FAILURE() << "Tab " << i << " stops at " << describe(stops[i]) << ", which "
                    << fault.toStdString();
    // Side by side left to right, else top to bottom, within one group.
    if (readingOrder && i > 0 && stops[i]->parentWidget() == stops[i - 1]->parentWidget()) {
      const QRect was = stops[i - 1]->geometry(), now = stops[i]->geometry();
      EXPECT_GE(now.top(), was.top() - std::min(was.height(), now.height()) / 2)
          << describe(stops[i]) << " comes after " << describe(stops[i - 1])
          << ", which lies below it";
    }
  }
  EXPECT_GE(walk::told().size(), stops.size() - 1) << "no stop was told it has the focus";
  for (const walk::FocusTold &t : walk::told())
    EXPECT_TRUE(t.seen) << "\"" << t.name.toStdString()
                        << "\" was told it has the focus, where no one sees it";
}

class KeyboardWalk : public walk::Walk {};

TEST_F(KeyboardWalk, EveryWindowsTabCycleIsSeenNamedAndInReadingOrder) {
  // The windows whose design gives a Tab order keep it.
  const std::set<QString> ownOrder{"Form4", "Form7", "Form32", "Form33"};
  for (ui::Form *f : app::allForms()) {
    SCOPED_TRACE(f->name().toStdString());
    if (!open(*f))
      continue;
    expectGoodCycle(*f, !ownOrder.count(f->name()));
    if (f != &app::forms().MDIForm1 && f != &app::forms().Form1)
      f->unload();
    QApplication::processEvents();
  }
  // Each section of the patient window, as its button shows it.
  Form1 &patient = app::forms().Form1;
  ASSERT_TRUE(open(patient));
  for (ui::CommandButton *section :
       {patient.CmdPatients.get(), patient.CmdPatientPicture.get(), patient.CmdTeethChart.get(),
        patient.CmdPictures.get(), patient.CmdPatientsGrid.get(), patient.CmdAccounts.get()}) {
    SCOPED_TRACE(section->accessibleName().toStdString());
    section->click();
    QApplication::processEvents();
    expectGoodCycle(patient, true);
  }
}

// The record buttons sit in the patient window's own bar where it shows at
// its design size, in the frame's bottom bar where it fills a small screen:
// Tab reaches the four in either, and Enter on Move Next shows the next record.
TEST_F(KeyboardWalk, TheRecordButtonsAreInTheTabCycleOnEveryScreenShape) {
  for (const double width : {19200.0, 12000.0}) {
    SCOPED_TRACE(width);
    platform::setScreen(std::make_unique<platform::FixedScreen>(width, width * 0.75));
    app::resetForms();
    Form1 &patient = app::forms().Form1;
    ASSERT_TRUE(open(patient));
    const std::vector<QWidget *> stops = walk::tabCycle(patient.txtFields(2).widget());
    QStringList reached;
    QWidget *next = nullptr;
    for (QWidget *w : stops)
      if (w->objectName().startsWith(QLatin1String("CommandMove"))) {
        reached << w->objectName();
        EXPECT_TRUE(walk::shownInFront(w)) << describe(w);
        if (w->objectName() == QLatin1String("CommandMoveNext"))
          next = w;
      }
    EXPECT_EQ(reached.join(' ').toStdString(),
              "CommandMoveFirst CommandMovePrevious CommandMoveNext CommandMoveLast");
    ASSERT_NE(next, nullptr);
    const QString before = patient.txtFields(2).text();
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NE(patient.txtFields(2).text(), before) << "Move Next showed no other record";
  }
}

// The focus after each change a person makes or meets: on a control of the
// active window that they see, and no other control told it has the focus.
TEST_F(KeyboardWalk, NoFocusOnWhatIsHiddenAcrossStateChangesSectionSwitchesAndCloses) {
  platform::setScreen(std::make_unique<platform::FixedScreen>(12000, 9000));
  app::resetForms();
  MDIForm1 &frame = app::forms().MDIForm1;
  Form1 &patient = app::forms().Form1;
  ASSERT_TRUE(open(patient));
  QMainWindow *main = frame.mainWindow();
  const auto menuChoice = [main](const char *text) {
    for (QAction *top : main->menuBar()->actions())
      if (QMenu *m = top->menu())
        for (QAction *a : m->actions())
          if (a->text().remove(QLatin1Char('&')) == QLatin1String(text)) {
            // Chosen by keys in the open menu: the focus comes back from it.
            m->popup(main->mapToGlobal(QPoint(10, 10)));
            QApplication::processEvents();
            m->setActiveAction(a);
            QTest::keyClick(m, Qt::Key_Return);
            QApplication::processEvents();
            return true;
          }
    return false;
  };
  struct Step {
    const char *what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"the Examinations section, its Medical History button focused",
       [&] {
         patient.CmdTeethChart->click();
         QApplication::processEvents();
         patient.CmdTeethChart->setFocus();
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
       }},
      {"the music section chosen from the menu",
       [&] { EXPECT_TRUE(menuChoice("Secretaries Pass Time Music")); }},
      {"the frame restored", [&] { main->showNormal(); }},
      {"the frame maximized", [&] { main->showMaximized(); }},
      {"the patient window restored", [&] { patient.setWindowState(ui::vbNormal); }},
      {"the patient window maximized", [&] { patient.setWindowState(ui::vbMaximized); }},
      {"About opened", [&] { EXPECT_TRUE(menuChoice("About")); }},
      {"About closed", [&] { app::forms().Form38.unload(); }},
      {"the examination window opened", [&] { app::forms().Form10.show(); }},
      {"back to the frame (Alt+Tab)", [&] { main->activateWindow(); }},
      {"the examination window closed", [&] { app::forms().Form10.unload(); }},
      {"Tab from District to Gender",
       [&] {
         patient.CmdPatients->click();
         QApplication::processEvents();
         patient.ComboDistrict->widget()->setFocus();
         for (int i = 0; i < 4; ++i)
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
       }},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    walk::watchFocus();
    walk::told().clear();
    s.act();
    QApplication::processEvents();
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    EXPECT_TRUE(walk::shownInFront(focus)) << "the focus is on " << describe(focus);
    EXPECT_EQ(focus->window(), QApplication::activeWindow());
    for (const walk::FocusTold &t : walk::told())
      EXPECT_TRUE(t.seen) << "\"" << t.name.toStdString()
                          << "\" was told it has the focus, where no one sees it";
  }
}

// Escape in a window with a Cancel button is that button, from any box;
// the window closes as a click on Cancel closes it.
TEST_F(KeyboardWalk, EscapeCancelsTheWindowsThatHaveACancelButton) {
  app::Forms &forms = app::forms();
  for (ui::Form *f : std::initializer_list<ui::Form *>{&forms.Form10, &forms.Form29, &forms.Form8,
                                                       &forms.Form4, &forms.Form26}) {
    SCOPED_TRACE(f->name().toStdString());
    ASSERT_TRUE(open(*f));
    QWidget *start = walk::firstStop(*f);
    ASSERT_NE(start, nullptr);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f->isLoaded() && f->window()->isVisible()) << "Escape left it open";
  }
}

// A scroll bar answers the arrows of its direction, the page keys, Home and End.
TEST_F(KeyboardWalk, ScrollBarsAnswerTheKeysOfTheirDirection) {
  ASSERT_TRUE(open(app::forms().Form21));
  auto *bar = qobject_cast<QAbstractSlider *>(app::forms().Form21.HScroll1->widget());
  ASSERT_NE(bar, nullptr);
  bar->setFocus();
  struct Case {
    Qt::Key key;
    int from, to;
  };
  const Case cases[] = {
      {Qt::Key_Right, 0, bar->singleStep()},          {Qt::Key_Left, bar->singleStep(), 0},
      {Qt::Key_PageDown, 0, bar->pageStep()},         {Qt::Key_End, 0, bar->maximum()},
      {Qt::Key_Home, bar->maximum(), bar->minimum()},
  };
  for (const Case &c : cases) {
    bar->setValue(c.from);
    QTest::keyClick(bar, c.key);
    EXPECT_EQ(bar->value(), c.to) << QKeySequence(c.key).toString().toStdString();
  }
}

} // namespace

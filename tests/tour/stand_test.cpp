// The stand on the test clock: a visitor takes over, leaves, the band counts
// down, any input cancels the countdown, and at zero the program is put back
// as a round starts, whatever the visitor left, and the next round walks
// every step. The operator's log tells each event.
#include "tour_fixture.h"

#include "tour/idle_watch.h"
#include "tour/operator_log.h"
#include "tour/stand.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace tourtest;
using Phase = tour::TourPace::Phase;

class StandTest : public TourTest {
protected:
  void TearDown() override {
    time.onTick = nullptr;
    stand.reset();
    TourTest::TearDown();
  }

  // A stand over the tour, its log lines kept without their time stamps,
  // and the state of the program as each round starts.
  tour::Stand &makeStand(tour::Tour &t, double resumeAfter, int rounds) {
    log.out = [this](const QString &line) {
      const QString text = line.mid(20); // "yyyy-MM-dd HH:mm:ss "
      lines << text;
      if (text.startsWith(QLatin1String("round ")) && text.endsWith(QLatin1String(" started")))
        atRoundStart.push_back(state());
    };
    stand = std::make_unique<tour::Stand>(
        t, time, log, tour::Stand::Options{.rounds = rounds, .resumeAfter = resumeAfter});
    stand->complain = [this](const QString &line) { complaints << line; };
    t.afterStep = [this](const tour::Step &, const QString &) { ++stepsWalked; };
    return *stand;
  }

  bool started(int round) const {
    return lines.contains(QStringLiteral("round %1 started").arg(round));
  }

  tour::OperatorLog log;
  std::unique_ptr<tour::Stand> stand;
  QStringList lines, complaints;
  std::vector<State> atRoundStart;
  int stepsWalked = 0;
};

int roadSteps() {
  tour::SteppedPace pace;
  int steps = 0;
  for (const tour::Step &s : tour::typicalRoad(pace))
    steps += s.opening ? 0 : 1;
  return steps;
}

// ---- come back --------------------------------------------------------------------------

// The visitor takes over holding the appointments in round 2 and leaves at
// once: 20 s later the band counts the last 10 s down, one line a second;
// at 30 s the appointments window is closed, the program is as it was when
// round 2 started, and round 3 walks the whole road.
TEST_F(StandTest, TheTourComesBackAfterACountdownAndPlaysAWholeRound) {
  tour::Tour &t = start("xcb", 0.05);
  tour::Stand &s = makeStand(t, 30, 2);
  std::optional<double> leftAt, backAt;
  std::vector<std::pair<double, QString>> told;
  int walkedBeforeBack = 0;
  time.onTick = [&](double now) {
    if (!leftAt && started(2) && t.current() &&
        t.current()->name == QLatin1String("appointments") && t.phase() == Phase::Holding) {
      personPressesAButton();
      leftAt = now;
    }
    if (leftAt && (told.empty() || told.back().second != t.band().text()))
      told.emplace_back(now - *leftAt, t.band().text());
    if (leftAt && !backAt && started(3)) {
      backAt = now - *leftAt;
      walkedBeforeBack = stepsWalked;
    }
  };
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(leftAt && backAt);
  EXPECT_TRUE(complaints.isEmpty()) << complaints.join('\n').toStdString();

  // Blank while the visitor is there; then 10, 9, ... 1, a second apart.
  ASSERT_GE(told.size(), 12u);
  EXPECT_EQ(told[0].second, "");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(told[i + 1].second, tour::Stand::countdownText(10 - i));
    EXPECT_NEAR(told[i + 1].first, 20 + i, 0.15) << i;
  }
  EXPECT_NEAR(*backAt, 30, 0.5);

  // Round 3 starts where round 2 did and walks every step of the road.
  ASSERT_EQ(atRoundStart.size(), 3u);
  EXPECT_EQ(atRoundStart[2], atRoundStart[1]);
  EXPECT_EQ(stepsWalked - walkedBeforeBack, roadSteps());

  const QStringList expected = {
      "round 1 started",
      "round 1 ended after",
      "round 2 started",
      "a visitor took over during \"appointments\" (a button was pressed)",
      "the tour came back after 30 s untouched (the visitor stayed 0 s); closed: \"Appointments\"",
      "round 3 started",
      "round 3 ended after"};
  ASSERT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
  for (qsizetype i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString();
  EXPECT_EQ(log.rounds(), 2);
  EXPECT_EQ(log.visitors(), 1);
}

// Any input during the countdown cancels it: the band empties, the log says
// so, and the whole wait starts again from that input.
struct Cancel {
  const char *platform;
  const char *how;
  void (*person)(tour::Tour &);
};

void PrintTo(const Cancel &c, std::ostream *os) { *os << c.platform << " " << c.how; }

class CancelTest : public StandTest, public ::testing::WithParamInterface<Cancel> {};

TEST_P(CancelTest, InputDuringTheCountdownCancelsIt) {
  const Cancel &c = GetParam();
  tour::Tour &t = start(c.platform, 0.05);
  tour::Stand &s = makeStand(t, 30, 1);
  std::optional<double> tookAt, cancelledAt, backAt;
  std::optional<QString> bandAfterCancel;
  time.onTick = [&](double now) {
    if (!tookAt && t.current() && t.current()->name == QLatin1String("examinations section") &&
        t.phase() == Phase::Holding) {
      personPressesAKey();
      tookAt = now;
    }
    if (tookAt && !cancelledAt && t.band().text() == tour::Stand::countdownText(5)) {
      c.person(t);
      QApplication::processEvents();
      cancelledAt = now;
    }
    if (cancelledAt && !bandAfterCancel && now > *cancelledAt + 1e-6)
      bandAfterCancel = t.band().text();
    if (cancelledAt && !backAt && lines.filter("the tour came back").size() == 1)
      backAt = now;
  };
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(cancelledAt && backAt);
  EXPECT_NEAR(*cancelledAt - *tookAt, 25, 0.5);
  EXPECT_EQ(bandAfterCancel.value_or("?"), "");
  EXPECT_EQ(lines.filter("countdown cancelled").size(), 1) << lines.join('\n').toStdString();
  // Thirty seconds from the input that cancelled it.
  EXPECT_NEAR(*backAt - *cancelledAt, 30, 0.5);
  EXPECT_TRUE(lines.filter("the tour came back").value(0).contains("the visitor stayed 25 s"))
      << lines.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    MoveOrKey, CancelTest,
    ::testing::Values(
        // On X11 the desktop tells where the pointer is, over any window.
        Cancel{"xcb", "moves the pointer",
               [](tour::Tour &) { QCursor::setPos(QCursor::pos() + QPoint(1, 0)); }},
        Cancel{"wayland", "presses a key", [](tour::Tour &) { personPressesAKey(); }}));

// ---- whatever the visitor left -------------------------------------------------------------

struct Mess {
  const char *what;
  void (*make)();
  // What must be gone once the tour is back (beyond the windows' state).
  bool (*gone)();
};

void PrintTo(const Mess &m, std::ostream *os) { *os << m.what; }

class MessTest : public StandTest, public ::testing::WithParamInterface<Mess> {};

TEST_P(MessTest, IsGoneAfterTheComeBackAndTheNextRoundSkipsNothing) {
  const Mess &m = GetParam();
  tour::Tour &t = start("xcb", 0.05);
  tour::Stand &s = makeStand(t, 30, 2);
  bool made = false;
  std::optional<bool> goneAtRound3;
  time.onTick = [&](double) {
    if (!made && started(2) && t.current() &&
        t.current()->name == QLatin1String("examinations section") && t.phase() == Phase::Holding) {
      personPressesAButton();
      m.make();
      QApplication::processEvents();
      made = true;
    }
    if (made && !goneAtRound3 && started(3))
      goneAtRound3 = m.gone();
  };
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(made && goneAtRound3);
  EXPECT_TRUE(*goneAtRound3);
  ASSERT_EQ(atRoundStart.size(), 3u);
  EXPECT_EQ(atRoundStart[2], atRoundStart[1]);
  EXPECT_TRUE(lines.filter("could not be done").isEmpty()) << lines.join('\n').toStdString();
  EXPECT_TRUE(complaints.isEmpty()) << complaints.join('\n').toStdString();
  EXPECT_EQ(log.rounds(), 2);
}

bool nothingHeld() {
  return !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
}

bool tunePlays() {
  const Form1 &p = app::forms().Form1;
  return p.stage.MediaPlayer1 && p.stage.MediaPlayer1->player().playState() != 0;
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, MessTest,
    ::testing::Values(
        Mess{"every window open at once",
             [] {
               for (ui::Form *f : app::allForms())
                 if (f != &app::forms().Form3)
                   f->show();
             },
             nothingHeld},
        Mess{"a menu open",
             [] {
               QMenuBar *bar = app::forms().MDIForm1.menuBar();
               QMenu *menu = bar->actions().value(0)->menu();
               menu->popup(bar->mapToGlobal(bar->actionGeometry(bar->actions()[0]).bottomLeft()));
             },
             nothingHeld},
        Mess{"a message box",
             [] {
               auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Clinova"),
                                           QStringLiteral("Left open"));
               box->setAttribute(Qt::WA_DeleteOnClose);
               box->setWindowModality(Qt::ApplicationModal);
               box->show();
             },
             [] {
               for (QWidget *w : QApplication::topLevelWidgets())
                 if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                   return false;
               return nothingHeld();
             }},
        Mess{"text typed",
             [] {
               QWidget *box = app::forms().Form1.txtFields(1).widget();
               box->setFocus();
               QTest::keyClicks(box, QStringLiteral("Visitor"));
             },
             [] { return !app::forms().Form1.txtFields(1).text().contains("Visitor"); }},
        Mess{"the tune playing", [] { app::forms().Form1.PSecretariesPassTime_Click(); },
             [] { return !tunePlays(); }},
        Mess{"the frame restored",
             [] {
               app::forms().MDIForm1.setWindowState(ui::vbNormal);
               app::forms().MDIForm1.window()->setGeometry(40, 30, 500, 400);
             },
             nothingHeld},
        Mess{"the patient window minimized",
             [] { app::forms().Form1.setWindowState(ui::vbMinimized); }, nothingHeld}));

// A window that will not close is told, and the program is made afresh all
// the same: the next round starts as the one before did.
TEST_F(StandTest, AWindowThatWillNotCloseIsToldAndTheWindowsAreMadeAfresh) {
  // Refuses every request to close, as a window stuck in a handler would.
  class Refuse : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() != QEvent::Close)
        return false;
      e->ignore();
      return true;
    }
  };
  tour::Tour &t = start("xcb", 0.05);
  tour::Stand &s = makeStand(t, 30, 2);
  bool made = false;
  time.onTick = [&](double) {
    if (!made && started(2) && t.current() &&
        t.current()->name == QLatin1String("examinations section") && t.phase() == Phase::Holding) {
      personPressesAButton();
      Form4 &expenses = app::forms().Form4;
      expenses.show();
      expenses.window()->installEventFilter(new Refuse(expenses.window()));
      made = true;
    }
  };
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(made);
  EXPECT_EQ(complaints,
            QStringList{"the window \"Expenses\" would not close; the program's windows are made "
                        "afresh"});
  ASSERT_EQ(atRoundStart.size(), 3u);
  EXPECT_EQ(atRoundStart[2], atRoundStart[1]);
  EXPECT_TRUE(lines.filter("could not be done").isEmpty()) << lines.join('\n').toStdString();
}

// ---- the stand and others ----------------------------------------------------------------------

// Another program's window (here one of the test's own, which the tour does
// not know) opening over the frame, taking the focus and closing is not a
// visitor: the tour goes on and skips nothing.
TEST_F(StandTest, AnotherWindowOpeningAndClosingIsNotAVisitor) {
  tour::Tour &t = start("xcb", 0.05);
  tour::Stand &s = makeStand(t, 30, 1);
  std::unique_ptr<QWidget> other;
  time.onTick = [&](double) {
    if (!t.current())
      return;
    if (!other && t.current()->name == QLatin1String("appointments") &&
        t.phase() == Phase::Holding) {
      other = std::make_unique<QWidget>();
      other->setGeometry(app::forms().MDIForm1.window()->geometry().adjusted(50, 50, -50, -50));
      other->show();
      other->activateWindow();
    } else if (other && other->isVisible() && t.current()->name == QLatin1String("holidays")) {
      other->close();
    }
  };
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(other);
  EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
  EXPECT_EQ(log.visitors(), 0) << lines.join("\n").toStdString();
  EXPECT_TRUE(lines.filter("could not be done").isEmpty()) << lines.join('\n').toStdString();
}

// A visitor who comes as the splash hands over: the tour comes back to a
// round from the patient window, not to an opening that is over.
TEST_F(StandTest, AVisitorAsTheProgramOpensIsFollowedByAWholeRound) {
  tour::Tour &t = start("xcb", 0.05);
  tour::Stand &s = makeStand(t, 30, 1);
  bool came = false;
  time.onTick = [&](double) {
    if (!came && t.current() && t.current()->name == QLatin1String("patient window") &&
        app::forms().Form3.isLoaded()) {
      QTest::keyClick(app::forms().Form3.window(), Qt::Key_Shift);
      came = true;
    }
  };
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(came);
  // The splash, then a whole round with no opening step again.
  EXPECT_EQ(stepsWalked, 1 + roadSteps());
  EXPECT_TRUE(lines.filter("could not be done").isEmpty()) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.filter("a visitor took over during \"patient window\"").size() == 1)
      << lines.join('\n').toStdString();
}

// With no resume time the program stays the visitor's.
TEST_F(StandTest, WithNoResumeTimeTheVisitorKeepsTheProgram) {
  tour::Tour &t = start("xcb", 0.05);
  tour::Stand &s = makeStand(t, 0, 2);
  time.onTick = [&](double) {
    if (!t.stopped() && t.current() && t.current()->name == QLatin1String("examinations section"))
      personPressesAButton();
  };
  EXPECT_FALSE(s.run());
  time.onTick = nullptr;
  expectNothingMoves(200);
  EXPECT_EQ(lines.filter("came back").size(), 0);
}

} // namespace

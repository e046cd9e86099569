// The self-running tour on the test clock: the order of its steps and
// captions, rounds that come back to where they started, a person taking
// over in the middle of a glide or a hold, a step that cannot be done, the
// two pointers (the real one on X11, a painted one on Wayland), and twenty
// rounds under the sanitizers. Nothing sleeps: the tour's time is the
// stepped pace's.
#include "app/forms.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "road/stepped_pace.h"
#include "road/tour.h"
#include "testing/doubles.h"
#include "ui/color.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so at every raise and keyboard grab.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (message.startsWith(QLatin1String("This plugin does not support")))
    return;
  previousHandler(type, context, message);
}

// What a round must come back to.
struct State {
  std::string loaded;  // windows loaded
  std::string shown;   // top-level windows shown
  std::string patient; // the patient window's state, place and contents' size
  qsizetype widgets = 0;
  bool operator==(const State &) const = default;
};

std::ostream &operator<<(std::ostream &os, const State &s) {
  return os << "loaded: " << s.loaded << "; shown: " << s.shown << "; patient window: " << s.patient
            << "; widgets: " << s.widgets;
}

State state() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  State s;
  QStringList loaded, shown;
  for (ui::Form *f : app::allForms())
    if (f->isLoaded())
      loaded << f->name();
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible())
      shown << (w->objectName().isEmpty() ? w->windowTitle() : w->objectName());
  shown.sort();
  s.loaded = loaded.join(' ').toStdString();
  s.shown = shown.join(' ').toStdString();
  if (const Form1 &p = app::forms().Form1; p.isLoaded())
    s.patient = QStringLiteral("state %1 at %2,%3 %4x%5, contents %6x%7")
                    .arg(p.windowState())
                    .arg(p.window()->x())
                    .arg(p.window()->y())
                    .arg(p.window()->width())
                    .arg(p.window()->height())
                    .arg(p.client()->width())
                    .arg(p.client()->height())
                    .toStdString();
  s.widgets = QApplication::allWidgets().size();
  return s;
}

// The program from its splash, as `clinova-tour` starts it, with nothing
// leaving the test: a recording shell, recorded messages, a folder of its own.
class TourTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousHandler = qInstallMessageHandler(quietHandler);
    qputenv("Windir", QFile::encodeName(windir.path()));
    platform::setShell(std::make_unique<platform::RecordingShell>());
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    ui::setMsgBoxHandler([this](const QString &prompt, const QString &) { messages << prompt; });
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::forms().Form3.show();
  }
  void TearDown() override {
    tour.reset();
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMsgBoxHandler(nullptr);
    platform::setShell(std::make_unique<platform::DesktopShell>());
    qunsetenv("Windir");
    qInstallMessageHandler(previousHandler);
  }

  road::Tour &start(const char *platform, double scale = 1.0) {
    road::Timing timing;
    timing.scale = scale;
    tour = std::make_unique<road::Tour>(time,
                                        road::Tour::Options{QString::fromLatin1(platform), timing});
    tour->report = [this](const QString &line) { reports << line; };
    return *tour;
  }

  // The program's time runs on with nobody at it; nothing may change.
  void expectNothingMoves(double seconds) {
    const State before = state();
    for (double t = 0; t < seconds; t += road::SteppedPace::kStep)
      time.advance(road::SteppedPace::kStep);
    EXPECT_EQ(state(), before);
  }

  QTemporaryDir windir;
  road::SteppedPace time;
  std::unique_ptr<road::Tour> tour;
  QStringList messages, reports;
};

// A move of the pointer by a person, as the window system delivers it: a
// hand moving a mouse makes a few events.
void personMoves(road::Tour &t) {
  QWidget *frame = app::forms().MDIForm1.window();
  ASSERT_TRUE(frame && frame->windowHandle());
  QPoint at(7, frame->height() / 2);
  for (int i = 0; i < 3; ++i, at += QPoint(4, 3)) {
    while (t.pointer().ownMove(frame->mapToGlobal(at)))
      at += QPoint(13, 0);
    QTest::mouseMove(frame->windowHandle(), at);
  }
}

void personPressesAKey() {
  QWidget *w =
      QApplication::focusWidget() ? QApplication::focusWidget() : app::forms().MDIForm1.window();
  QTest::keyPress(w, Qt::Key_Shift);
  QTest::keyRelease(w, Qt::Key_Shift);
}

// A press of a mouse button where it does nothing: the frame's empty area.
void personPressesAButton() {
  QWidget *frame = app::forms().MDIForm1.window();
  QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, frame->height() / 2));
  QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, frame->height() / 2));
}

// ---- the order of the steps and their captions ----------------------------------------

TEST_F(TourTest, WalksTheRoadInOrderTellingEachStep) {
  road::Tour &t = start("xcb");
  QStringList walked, told;
  t.onHold = [&](const road::Step &step, int, int round) {
    walked << QStringLiteral("%1 %2").arg(round).arg(step.name);
    told << t.band().text();
    EXPECT_TRUE(t.band().widget() && t.band().widget()->isVisible());
  };
  const double began = time.now();
  ASSERT_EQ(t.run(2), 2);
  const double twoRounds = time.now() - began;
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

  road::SteppedPace pace;
  QStringList expected, captions;
  for (int round = 1; round <= 2; ++round)
    for (const road::Step &s : road::typicalRoad(pace))
      if (!s.opening || round == 1) {
        expected << QStringLiteral("%1 %2").arg(round).arg(s.name);
        captions << s.caption;
      }
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(told, captions);
  // The captions a passer-by reads at the three steps the tour is for.
  EXPECT_TRUE(told.contains("The examination window opens with its help text"));
  EXPECT_TRUE(told.contains("Clicking Migraine lists its medications with their dosages"));
  EXPECT_TRUE(told.contains("Double-clicking Advil writes the prescription line"));
  // A person's pace: the two rounds take minutes of the program's time.
  EXPECT_GT(twoRounds, 120);
  std::printf("two rounds at a person's pace: %.1f s of the program's time\n", twoRounds);
}

// ---- a round comes back to where it started --------------------------------------

TEST_F(TourTest, ARoundComesBackToThePatientWindowAlone) {
  road::Tour &t = start("xcb", 0.05);
  ASSERT_EQ(t.run(-1, 2), 0); // the splash, then the patient window: where a round starts
  const State opened = state();
  ASSERT_EQ(opened.loaded, "MDIForm1 Form1");
  ASSERT_EQ(t.run(1), 1);
  const State first = state();
  // The patient window alone, as it opened (the promotion window minimizes
  // it and gives it back as it closes).
  EXPECT_EQ(first.loaded, opened.loaded);
  EXPECT_EQ(first.shown, opened.shown);
  EXPECT_EQ(first.patient, opened.patient);
  for (int round = 2; round <= 3; ++round) {
    ASSERT_EQ(t.run(1), 1) << round;
    EXPECT_EQ(state(), first) << "round " << round;
  }
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// ---- a person takes over --------------------------------------------------------------

struct TakeOver {
  const char *platform;
  const char *step;            // the step being walked
  road::TourPace::Phase phase; // and the moment in it
  void (*person)(road::Tour &);
  const char *why;
};

void PrintTo(const TakeOver &c, std::ostream *os) {
  *os << c.platform << " " << c.step << " " << static_cast<int>(c.phase) << " " << c.why;
}

class TakeOverTest : public TourTest, public ::testing::WithParamInterface<TakeOver> {};

TEST_P(TakeOverTest, APersonStopsItAtOnceAndKeepsWhatIsShown) {
  const TakeOver &c = GetParam();
  road::Tour &t = start(c.platform);
  std::optional<State> atTakeOver;
  std::optional<double> when;
  time.onTick = [&](double now) {
    if (when || !t.current() || t.current()->name != QLatin1String(c.step) || t.phase() != c.phase)
      return;
    when = now;
    c.person(t);
    atTakeOver = state();
  };
  t.run(2);
  time.onTick = nullptr;
  ASSERT_TRUE(when) << "the moment never came";
  ASSERT_TRUE(t.stopped());
  EXPECT_EQ(t.watch().reason().toStdString(), c.why);
  // It stopped in the same moment: no more of the program's time went by.
  EXPECT_EQ(time.now(), *when);
  // The band and a painted pointer are gone.
  EXPECT_TRUE(!t.band().widget() || !t.band().widget()->isVisible());
  if (auto *painted = dynamic_cast<road::PaintedPointer *>(&t.pointer())) {
    EXPECT_TRUE(!painted->widget() || !painted->widget()->isVisible());
  }
  // Nothing more is clicked, nothing opens or closes by itself, nothing restarts.
  EXPECT_EQ(state(), *atTakeOver);
  expectNothingMoves(30);
  EXPECT_EQ(t.current(), nullptr);
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

using Phase = road::TourPace::Phase;
INSTANTIATE_TEST_SUITE_P(
    MidGlideAndMidHold, TakeOverTest,
    ::testing::Values(
        // Gliding to the examination button: the examination window never opens.
        TakeOver{"xcb", "examination window with its help text", Phase::Gliding, personMoves,
                 "the pointer was moved"},
        TakeOver{"wayland", "examination window with its help text", Phase::Gliding, personMoves,
                 "the pointer was moved"},
        TakeOver{"xcb", "appointments", Phase::Gliding,
                 [](road::Tour &) { personPressesAButton(); }, "a button was pressed"},
        // Holding the prescription: it stays open as it is.
        TakeOver{"xcb", "prescription window", Phase::Holding, personMoves,
                 "the pointer was moved"},
        TakeOver{"wayland", "prescription window", Phase::Holding,
                 [](road::Tour &) { personPressesAKey(); }, "a key was pressed"},
        TakeOver{"wayland", "promotion window", Phase::Holding,
                 [](road::Tour &) { personPressesAButton(); }, "a button was pressed"}));

// The tour's own input and what Qt makes up do not stop it, nor a pointer
// at rest reported again (a window moving under it); a move does.
TEST_F(TourTest, TheTourTellsItsOwnEventsFromAPersons) {
  for (const char *platform : {"xcb", "wayland"}) {
    SCOPED_TRACE(platform);
    app::resetForms();
    app::forms().Form3.show();
    road::Tour &t = start(platform, 0.05);
    ASSERT_EQ(t.run(-1, 3), 0); // splash, patient window, examinations section
    ASSERT_FALSE(t.stopped()) << t.watch().reason().toStdString();
    QWidget *frame = app::forms().MDIForm1.window();
    QWindow *handle = frame->windowHandle();
    // Marked as the road's.
    {
      road::Sending sending;
      QTest::keyClick(frame, Qt::Key_Shift);
      QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, 300));
      QTest::mouseMove(handle, QPoint(40, 40));
    }
    // Made up by Qt (not from the window system).
    QMouseEvent made(QEvent::MouseMove, QPointF(50, 60), frame->mapToGlobal(QPointF(50, 60)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &made);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(frame, &key);
    // The pointer at rest, reported again.
    QTest::mouseMove(handle, QPoint(50, 60));
    // Where the tour put the pointer, reported back by the window system.
    t.pointer().place(frame, frame->mapToGlobal(QPoint(90, 90)));
    QApplication::processEvents();
    if (!t.pointer().painted())
      QTest::mouseMove(handle, QPoint(90, 90));
    EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
    t.watch().check();
    EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
    if (t.pointer().painted()) {
      QTest::mouseMove(handle, QPoint(58, 60));
    } else {
      // The real pointer moved where the program sees no event.
      QCursor::setPos(frame->mapToGlobal(QPoint(300, 200)));
      t.watch().check();
    }
    EXPECT_TRUE(t.stopped());
    EXPECT_EQ(t.watch().reason(), "the pointer was moved");
    tour.reset();
    // What the pointer did last comes to the program before the next tour.
    QApplication::processEvents();
  }
}

// ---- the pointer ----------------------------------------------------------------------

// On X11 the real pointer glides, about a second, slow at both ends, and
// the click comes where it arrives.
TEST_F(TourTest, OnX11TheRealPointerGlidesToEachTarget) {
  road::Tour &t = start("xcb");
  ASSERT_NE(dynamic_cast<road::SystemPointer *>(&t.pointer()), nullptr);
  EXPECT_FALSE(t.pointer().painted());
  std::vector<std::pair<double, QPoint>> path;
  time.onTick = [&](double now) {
    if (t.current() &&
        t.current()->name == QLatin1String("examination window with its help text") &&
        t.phase() == Phase::Gliding)
      path.emplace_back(now, QCursor::pos());
  };
  ASSERT_EQ(t.run(-1, 4), 0);
  time.onTick = nullptr;
  ASSERT_GE(path.size(), 30u);
  // Until it arrives, then it lingers a moment before the click.
  std::size_t arrived = 0;
  while (path[arrived].second != path.back().second)
    ++arrived;
  EXPECT_NEAR(path[arrived].first - path.front().first, 1.0, 0.05);
  path.resize(arrived + 1);
  // It arrives on the button it clicked.
  QWidget *button = app::forms().Form1.CmdExaminationEdit(1).widget();
  EXPECT_EQ(path.back().second, button->mapToGlobal(button->rect().center()));
  EXPECT_EQ(QCursor::pos(), path.back().second);
  EXPECT_TRUE(app::forms().Form10.isLoaded());
  // Slow at both ends: the first and last steps are shorter than the middle ones.
  auto stride = [&](std::size_t i) {
    const QPoint d = path[i + 1].second - path[i].second;
    return std::hypot(d.x(), d.y());
  };
  const std::size_t mid = path.size() / 2;
  EXPECT_LT(stride(0), stride(mid));
  EXPECT_LT(stride(path.size() - 2), stride(mid));
}

// On Wayland the program paints its own pointer over the window it aims
// in, and leaves the real one alone.
TEST_F(TourTest, OnWaylandAPaintedPointerGlidesOverTheWindows) {
  const QPoint rest(5, 5);
  QCursor::setPos(rest);
  road::Tour &t = start("wayland");
  auto *painted = dynamic_cast<road::PaintedPointer *>(&t.pointer());
  ASSERT_NE(painted, nullptr);
  bool seen = false;
  time.onTick = [&](double) {
    if (!t.current() || t.current()->name != QLatin1String("\"Advil\" double-clicked") ||
        t.phase() != Phase::Holding || !painted->widget() || seen)
      return;
    // Over the examination window, its tip on the row it double-clicked.
    QWidget *arrow = painted->widget();
    EXPECT_TRUE(arrow->isVisible());
    QWidget *window = app::forms().Form10.window();
    EXPECT_EQ(arrow->parentWidget(), window);
    QListWidget *list = app::forms().Form10.List2->list();
    const QListWidgetItem *advil = list->findItems("Advil", Qt::MatchStartsWith).value(0);
    ASSERT_TRUE(advil);
    const QPoint row = list->viewport()->mapTo(window, list->visualItemRect(advil).center());
    EXPECT_EQ(arrow->pos() + QPoint(1, 1), row);
    seen = true;
  };
  ASSERT_EQ(t.run(-1, 7), 0);
  time.onTick = nullptr;
  EXPECT_TRUE(seen);
  EXPECT_EQ(QCursor::pos(), rest);
  EXPECT_TRUE(app::forms().Form10.txtFields(3).text().contains("Advil"));
  // The caption band lies along the bottom of the frame window.
  QWidget *band = t.band().widget();
  ASSERT_TRUE(band && band->isVisible());
  QWidget *frame = app::forms().MDIForm1.window();
  EXPECT_EQ(band->parentWidget(), frame);
  EXPECT_EQ(band->geometry().bottom(), frame->rect().bottom());
  EXPECT_EQ(band->width(), frame->width());
}

// On X11 the band is a window of its own along the bottom of the screen,
// dark red with light text.
TEST_F(TourTest, TheCaptionBandRunsAlongTheBottomOfTheScreen) {
  road::Tour &t = start("xcb", 0.05);
  ASSERT_EQ(t.run(-1, 4), 0);
  QWidget *band = t.band().widget();
  ASSERT_TRUE(band && band->isVisible() && band->isWindow());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(band->geometry().bottom(), screen.bottom());
  EXPECT_EQ(band->width(), screen.width());
  EXPECT_EQ(t.band().text(), "The examination window opens with its help text");
  // Every pixel is the band's dark red, the light text, or a blend of both.
  const QImage picture = band->grab().toImage();
  int light = 0, red = 0, pixels = 0;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 3; y < picture.height(); ++y, ++pixels) {
      const QColor c = picture.pixelColor(x, y);
      ASSERT_TRUE(c.green() == c.blue() && c.red() >= c.green() && c.red() >= 60)
          << x << "," << y << " " << c.name().toStdString();
      if (c.green() == 0 && c.red() >= 64 && c.red() <= 128)
        ++red;
      if (c == ui::kLightText)
        ++light;
    }
  EXPECT_GT(red, pixels * 3 / 4);
  EXPECT_GT(light, 100) << "the caption is written in light letters";
  // Above the other windows, and no window can take it over.
  EXPECT_TRUE(band->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(band->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(band->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// ---- a step that cannot be done -------------------------------------------------------

TEST_F(TourTest, AStepThatCannotBeDoneIsSkippedAndTheTourGoesOn) {
  road::Tour &t = start("xcb", 0.05);
  // The examination window does not open: the steps that go on from it are
  // skipped with it. The find button is gone: the find step cannot be done.
  for (road::Step &s : t.steps()) {
    if (s.name == QLatin1String("examination window with its help text"))
      s.run = [] { return QStringLiteral("the window \"Form10\" did not open"); };
    if (s.name == QLatin1String("medications list")) {
      auto run = s.run;
      s.run = [run] {
        const QString e = run();
        app::forms().Form1.CmdFind->widget()->hide();
        return e;
      };
    }
  }
  QStringList walked;
  t.afterStep = [&](const road::Step &s, const QString &) { walked << s.name; };
  ASSERT_EQ(t.run(2), 2);
  ASSERT_EQ(reports.size(), 4) << reports.join('\n').toStdString();
  EXPECT_TRUE(reports[0].contains("\"examination window with its help text\" could not be done"))
      << reports[0].toStdString();
  EXPECT_TRUE(reports[0].contains("with \"waiting-time music, curtain rising\""))
      << reports[0].toStdString();
  EXPECT_TRUE(reports[1].contains("\"find\" could not be done (Form1.CmdFind cannot be clicked)"))
      << reports[1].toStdString();
  for (const char *skipped : {"diagnosis box clicked (illnesses listed)",
                              "\"Advil\" double-clicked", "prescription window"})
    EXPECT_FALSE(walked.contains(skipped)) << skipped;
  // Round after round, the rest is walked and the round ends where it began.
  EXPECT_EQ(walked.count("promotion window"), 2);
  EXPECT_EQ(walked.count("features page"), 2);
  EXPECT_EQ(walked.count("waiting-time music, curtain rising"), 2);
  EXPECT_EQ(state().loaded, "MDIForm1 Form1");
  EXPECT_FALSE(t.stopped());
}

// A window left open by a step that failed half way is closed as a user
// closes it, before the tour goes on.
TEST_F(TourTest, AfterAFailedStepTheTourGoesOnFromThePatientWindow) {
  road::Tour &t = start("xcb", 0.05);
  for (road::Step &s : t.steps())
    if (s.name == QLatin1String("expenses")) {
      auto run = s.run;
      s.run = [run] {
        run();
        return QStringLiteral("the expenses window shows nothing");
      };
    }
  std::optional<std::string> beforeMedications;
  for (road::Step &s : t.steps())
    if (s.name == QLatin1String("medications list")) {
      auto run = s.run;
      s.run = [run, &beforeMedications] {
        beforeMedications = state().loaded;
        return run();
      };
    }
  ASSERT_EQ(t.run(1), 1);
  ASSERT_EQ(reports.size(), 1);
  ASSERT_TRUE(beforeMedications);
  EXPECT_EQ(*beforeMedications, "MDIForm1 Form1");
}

// ---- all day --------------------------------------------------------------------------

// Twenty rounds at test pace under the sanitizers: nothing crashes, nothing
// leaks (LeakSanitizer at exit), nothing piles up.
TEST_F(TourTest, TwentyRoundsLeaveNothingBehind) {
  road::Tour &t = start("xcb", 0.02);
  ASSERT_EQ(t.run(1), 1);
  const State first = state();
  ASSERT_EQ(t.run(19), 19);
  EXPECT_EQ(state(), first);
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
}

} // namespace

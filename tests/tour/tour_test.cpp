// The self-running tour on the test clock: the order of its steps and
// captions, rounds that come back to where they started, a person taking
// over in the middle of a glide or a hold, a step that cannot be done, the
// two pointers (the real one on X11, a painted one on Wayland), and twenty
// rounds under the sanitizers. Nothing sleeps: the tour's time is the
// stepped pace's.
#include "tour_fixture.h"

#include <QCursor>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using namespace tourtest;

// ---- the order of the steps and their captions ----------------------------------------

TEST_F(TourTest, WalksTheRoadInOrderTellingEachStep) {
  tour::Tour &t = start("xcb");
  QStringList walked, told;
  t.onHold = [&](const tour::Step &step, int, int round) {
    walked << QStringLiteral("%1 %2").arg(round).arg(step.name);
    told << t.band().text();
    EXPECT_TRUE(t.band().widget() && t.band().widget()->isVisible());
  };
  const double began = time.now();
  ASSERT_EQ(t.run(2), 2);
  const double twoRounds = time.now() - began;
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

  tour::SteppedPace pace;
  QStringList expected, captions;
  for (int round = 1; round <= 2; ++round)
    for (const tour::Step &s : tour::typicalRoad(pace))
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

// What each step shows on the screen, as the window system has it.
bool shows(const QString &step) {
  app::Forms &w = app::forms();
  auto up = [](const ui::Form &f) { return f.isLoaded() && f.window() && f.window()->isVisible(); };
  auto listed = [](ui::ListBox *l, const char *row) {
    for (int i = 0; l && i < l->listCount(); ++i)
      if (l->list(i).trimmed() == QLatin1String(row))
        return true;
    return false;
  };
  // A section in front: the widget at its middle is its own.
  auto inFront = [](ui::Frame *frame) {
    QWidget *f = frame ? frame->widget() : nullptr;
    QWidget *top =
        f && f->parentWidget() ? f->parentWidget()->childAt(f->geometry().center()) : nullptr;
    return f && f->isVisible() && top && (top == f || f->isAncestorOf(top));
  };
  auto examinations = [&] { return inFront(w.Form1.FrameTeethChart.get()); };
  auto only = [&] {
    for (ui::Form *f : app::allForms())
      if (f->isLoaded() && f != &w.MDIForm1 && f != &w.Form1)
        return false;
    return up(w.Form1);
  };
  const std::vector<std::pair<const char *, std::function<bool()>>> table = {
      {"splash", [&] { return up(w.Form3); }},
      {"patient window", [&] { return up(w.Form1) && !w.Form3.isLoaded(); }},
      {"examinations section", examinations},
      {"examination window with its help text", [&] { return up(w.Form10); }},
      {"diagnosis box clicked (illnesses listed)",
       [&] { return up(w.Form10) && listed(w.Form10.List1.get(), "Migraine"); }},
      {"\"Migraine\" clicked (medications with dosages)",
       [&] { return up(w.Form10) && listed(w.Form10.List2.get(), "Advil"); }},
      {"\"Advil\" double-clicked",
       [&] { return up(w.Form10) && w.Form10.txtFields(3).text().contains("Advil"); }},
      {"prescription window", [&] { return up(w.Form26); }},
      {"prescription and examination closed",
       [&] { return !w.Form26.isLoaded() && !w.Form10.isLoaded(); }},
      {"waiting-time music, curtain rising",
       [&] {
         return inFront(w.Form1.FrameSecretaries.get()) && w.Form1.stage.MediaPlayer1 &&
                w.Form1.stage.MediaPlayer1->playState() != 0;
       }},
      {"appointments", [&] { return up(w.Form5); }},
      {"holidays", [&] { return up(w.Form21); }},
      {"expenses", [&] { return up(w.Form4); }},
      {"medications list", [&] { return up(w.Form32); }},
      {"find", [&] { return up(w.Form7); }},
      {"features page", [&] { return up(w.Form16); }},
      {"promotion window", [&] { return up(w.Form38); }},
      {"back to the patient window", [&] { return only() && inFront(w.Form1.FramePatient.get()); }},
  };
  for (const auto &[name, showing] : table)
    if (step == QLatin1String(name))
      return showing();
  ADD_FAILURE() << "no test of what \"" << step.toStdString() << "\" shows";
  return false;
}

// Each caption comes as its step's window or change does, within a tenth of
// a second, never before, and stays only while the screen shows it: a step
// that closes a window says at once what is back on screen. Each step
// changes the screen, in every round.
TEST_F(TourTest, EachCaptionComesWithWhatItsStepShows) {
  tour::Tour &t = start("xcb");
  tour::SteppedPace pace;
  std::map<QString, QString> stepOf; // caption -> step
  for (const tour::Step &s : tour::typicalRoad(pace))
    stepOf[s.caption] = s.name;
  // What a caption that follows a closed window says is back on screen.
  const auto backOnScreen = [](const QString &caption) {
    app::Forms &w = app::forms();
    if (caption == QLatin1String("Back to the patient window")) {
      for (ui::Form *f : app::allForms())
        if (f->isLoaded() && f != &w.MDIForm1 && f != &w.Form1)
          return false;
      return w.Form1.isLoaded() && w.Form1.window()->isVisible();
    }
    if (caption == QLatin1String("Back to the examination window"))
      return shows("examination window with its help text");
    ADD_FAILURE() << "no test of what \"" << caption.toStdString() << "\" shows";
    return false;
  };
  const auto onScreen = [&](const QString &caption) {
    return caption.startsWith(QLatin1String("Back to ")) ? backOnScreen(caption)
                                                         : shows(stepOf[caption]);
  };
  const tour::Step *walking = nullptr;
  QString told;
  std::optional<double> cameAt, goneAt;
  QStringList early, late, nothingNew, stale;
  time.onTick = [&](double now) {
    const tour::Step *step = t.current();
    if (step != walking) {
      walking = step;
      cameAt.reset();
      // A step starts from a screen that does not show it yet.
      if (step && shows(step->name))
        nothingNew << step->name;
    }
    if (!step)
      return;
    const bool showing = shows(step->name);
    if (showing && !cameAt)
      cameAt = now;
    const QString text = t.band().text();
    if (text != told) {
      // A new caption, over what its step shows (the splash's, which is
      // not held, is seen as the next step starts).
      if (!onScreen(text))
        early << text;
      told = text;
      goneAt.reset();
    }
    // The caption over a screen that no longer shows it, longer than it
    // takes the next one to come.
    if (!onScreen(text)) {
      if (!goneAt)
        goneAt = now;
      if (now - *goneAt > 0.1 + 1e-6)
        stale << QStringLiteral("%1 (%2 s)").arg(text).arg(now - *goneAt);
    } else {
      goneAt.reset();
    }
    if (showing && text != step->caption && cameAt && now - *cameAt > 0.1 + 1e-6)
      late << QStringLiteral("%1 (%2 s)").arg(step->name).arg(now - *cameAt);
  };
  ASSERT_EQ(t.run(2), 2);
  time.onTick = nullptr;
  EXPECT_TRUE(early.isEmpty()) << "captions before their steps: " << early.join(", ").toStdString();
  stale.removeDuplicates();
  EXPECT_TRUE(stale.isEmpty()) << "captions over what went: " << stale.join(", ").toStdString();
  late.removeDuplicates();
  EXPECT_TRUE(late.isEmpty()) << "captions after their steps: " << late.join(", ").toStdString();
  EXPECT_TRUE(nothingNew.isEmpty())
      << "steps that showed nothing new: " << nothingNew.join(", ").toStdString();
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// ---- a round comes back to where it started --------------------------------------

TEST_F(TourTest, ARoundComesBackToThePatientWindowAlone) {
  tour::Tour &t = start("xcb", 0.05);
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
  tour::TourPace::Phase phase; // and the moment in it
  void (*person)(tour::Tour &);
  const char *why;
};

void PrintTo(const TakeOver &c, std::ostream *os) {
  *os << c.platform << " " << c.step << " " << static_cast<int>(c.phase) << " " << c.why;
}

class TakeOverTest : public TourTest, public ::testing::WithParamInterface<TakeOver> {};

TEST_P(TakeOverTest, APersonStopsItAtOnceAndKeepsWhatIsShown) {
  const TakeOver &c = GetParam();
  tour::Tour &t = start(c.platform);
  std::optional<State> before, atTakeOver;
  std::optional<double> when;
  QRect strip;
  time.onTick = [&](double now) {
    if (when || !t.current() || t.current()->name != QLatin1String(c.step) || t.phase() != c.phase)
      return;
    when = now;
    before = state();
    strip = t.band().area();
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
  // The band is empty but keeps its strip, so nothing on the screen moves;
  // a painted pointer is gone.
  EXPECT_EQ(t.band().text(), "");
  EXPECT_EQ(t.band().area(), strip);
  EXPECT_EQ(atTakeOver->patient, before->patient);
  EXPECT_EQ(atTakeOver->frame, before->frame);
  if (auto *painted = dynamic_cast<tour::PaintedPointer *>(&t.pointer())) {
    EXPECT_TRUE(!painted->widget() || !painted->widget()->isVisible());
  }
  // Nothing more is clicked, nothing opens or closes by itself, nothing restarts.
  EXPECT_EQ(state(), *atTakeOver);
  expectNothingMoves(30);
  EXPECT_EQ(t.current(), nullptr);
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

using Phase = tour::TourPace::Phase;
INSTANTIATE_TEST_SUITE_P(
    MidGlideAndMidHold, TakeOverTest,
    ::testing::Values(
        // Gliding to the examination button: the examination window never opens.
        TakeOver{"xcb", "examination window with its help text", Phase::Gliding, personMoves,
                 "the pointer was moved"},
        TakeOver{"wayland", "examination window with its help text", Phase::Gliding, personMoves,
                 "the pointer was moved"},
        TakeOver{"xcb", "appointments", Phase::Gliding,
                 [](tour::Tour &) { personPressesAButton(); }, "a button was pressed"},
        // Holding the prescription: it stays open as it is.
        TakeOver{"xcb", "prescription window", Phase::Holding, personMoves,
                 "the pointer was moved"},
        TakeOver{"wayland", "prescription window", Phase::Holding,
                 [](tour::Tour &) { personPressesAKey(); }, "a key was pressed"},
        TakeOver{"wayland", "promotion window", Phase::Holding,
                 [](tour::Tour &) { personPressesAButton(); }, "a button was pressed"},
        // The window manager closing one of the program's windows (Alt+F4).
        TakeOver{"xcb", "prescription window", Phase::Holding,
                 [](tour::Tour &) { app::forms().Form26.window()->close(); },
                 "a window was closed"}));

// The tour's own input and what Qt makes up do not stop it, nor a pointer
// at rest reported again (a window opening or moving under it); a move does.
TEST_F(TourTest, TheTourTellsItsOwnEventsFromAPersons) {
  for (const char *platform : {"xcb", "wayland"}) {
    SCOPED_TRACE(platform);
    app::resetForms();
    app::forms().Form3.show();
    tour::Tour &t = start(platform, 0.05);
    ASSERT_EQ(t.run(-1, 3), 0); // splash, patient window, examinations section
    ASSERT_FALSE(t.stopped()) << t.watch().reason().toStdString();
    QWidget *frame = app::forms().MDIForm1.window();
    QWindow *handle = frame->windowHandle();
    // Marked as the road's.
    {
      tour::Sending sending;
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
    QTest::mouseMove(handle, QPoint(40, 40));
    // Where the tour put the pointer, reported back by the window system.
    t.pointer().place(frame, frame->mapToGlobal(QPoint(90, 90)));
    QApplication::processEvents();
    std::unique_ptr<QWidget> dialog;
    if (!t.pointer().painted()) {
      QTest::mouseMove(handle, QPoint(90, 90));
      // A window opening under the pointer at rest.
      dialog = std::make_unique<QWidget>();
      dialog->setGeometry(QRect(frame->mapToGlobal(QPoint(60, 60)), QSize(100, 100)));
      dialog->show();
      QApplication::processEvents();
      QTest::mouseMove(dialog->windowHandle(), QPoint(30, 30));
    }
    EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
    t.watch().check();
    EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
    if (t.pointer().painted()) {
      QTest::mouseMove(handle, QPoint(41, 40));
    } else {
      // The real pointer moved where the program sees no event.
      QCursor::setPos(frame->mapToGlobal(QPoint(300, 200)));
      t.watch().check();
    }
    EXPECT_TRUE(t.stopped());
    EXPECT_EQ(t.watch().reason(), "the pointer was moved");
    tour.reset();
    dialog.reset();
    // What the pointer did last comes to the program before the next tour.
    QApplication::processEvents();
  }
}

// However small the move and wherever it goes, a person's move stops the
// tour: back along the path the pointer glided (where the tour's own pointer
// was a moment before), or a nudge across the edge of a window.
struct SmallMove {
  const char *what;
  const char *platform;
  tour::TourPace::Phase phase;
  // Moves the real pointer as the window system reports a person's hand.
  void (*person)(tour::Tour &, std::vector<QPoint> &path);
};

void PrintTo(const SmallMove &m, std::ostream *os) { *os << m.what << " on " << m.platform; }

class SmallMoveTest : public TourTest, public ::testing::WithParamInterface<SmallMove> {};

TEST_P(SmallMoveTest, StopsTheTour) {
  const SmallMove &m = GetParam();
  tour::Tour &t = start(m.platform);
  std::vector<QPoint> path;
  bool moved = false;
  std::optional<State> atMove;
  time.onTick = [&](double) {
    if (moved || !t.current() ||
        t.current()->name != QLatin1String("examination window with its help text"))
      return;
    if (t.phase() == tour::TourPace::Phase::Gliding)
      path.push_back(t.pointer().position());
    if (t.phase() != m.phase || path.size() < 12)
      return;
    moved = true;
    m.person(t, path);
    QApplication::processEvents();
    atMove = state();
  };
  t.run(1);
  time.onTick = nullptr;
  ASSERT_TRUE(moved) << "the moment never came";
  EXPECT_TRUE(t.stopped());
  EXPECT_EQ(t.watch().reason(), "the pointer was moved");
  EXPECT_EQ(state(), *atMove) << "nothing more is clicked";
}

// 5 px back the way the pointer came, with the window system's report of it.
void backAlongThePath(tour::Tour &, std::vector<QPoint> &path) {
  const QPoint now = path.back();
  QPoint back = now;
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    if ((*it - now).manhattanLength() >= 5) {
      back = *it;
      break;
    }
  const QPointF d =
      QPointF(back - now) * (5.0 / std::hypot(back.x() - now.x(), back.y() - now.y()));
  QCursor::setPos(now + d.toPoint());
}

// 3 px, from the frame over the edge of the band's window at the bottom
// of the screen.
void acrossAnEdge(tour::Tour &t, std::vector<QPoint> &) {
  const QRect band = t.band().area();
  ASSERT_FALSE(band.isEmpty());
  QWidget *frame = app::forms().MDIForm1.window();
  t.pointer().place(frame, QPoint(band.center().x(), band.top() - 2));
  QApplication::processEvents();
  QCursor::setPos(QPoint(band.center().x(), band.top() + 1));
}

INSTANTIATE_TEST_SUITE_P(BackAndAcross, SmallMoveTest,
                         ::testing::Values(SmallMove{"5 px back along the path", "xcb",
                                                     Phase::Gliding, backAlongThePath},
                                           SmallMove{"3 px across a window's edge", "xcb",
                                                     Phase::Gliding, acrossAnEdge},
                                           SmallMove{"3 px across a window's edge while it holds",
                                                     "xcb", Phase::Holding, acrossAnEdge}));

// ---- the pointer ----------------------------------------------------------------------

// On X11 the real pointer glides, about a second, slow at both ends, and
// the click comes where it arrives.
TEST_F(TourTest, OnX11TheRealPointerGlidesToEachTarget) {
  tour::Tour &t = start("xcb");
  ASSERT_NE(dynamic_cast<tour::SystemPointer *>(&t.pointer()), nullptr);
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
  tour::Tour &t = start("wayland");
  auto *painted = dynamic_cast<tour::PaintedPointer *>(&t.pointer());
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
  // The caption band lies along the bottom of the frame window, below its
  // bottom bar, which it leaves whole; the band goes with the tour and the
  // bar comes back down.
  QWidget *band = t.band().widget();
  ASSERT_TRUE(band && band->isVisible());
  QWidget *frame = app::forms().MDIForm1.window();
  QWidget *bar = app::forms().MDIForm1.PictureButtom->widget();
  const auto onFrame = [frame](QWidget *w) { return QRect(w->mapTo(frame, QPoint()), w->size()); };
  EXPECT_EQ(band->window(), frame);
  EXPECT_EQ(onFrame(band).bottom(), frame->rect().bottom());
  EXPECT_EQ(band->width(), frame->width());
  EXPECT_EQ(onFrame(bar).bottom() + 1, onFrame(band).top());
  EXPECT_TRUE(bar->isVisible());
  const int barTop = onFrame(bar).top(), bandHeight = band->height();
  tour.reset();
  QApplication::processEvents();
  EXPECT_EQ(onFrame(bar).bottom(), frame->rect().bottom());
  EXPECT_EQ(onFrame(bar).top(), barTop + bandHeight);
}

// On X11 the band is a window of its own along the bottom of the screen,
// dark red with light text.
TEST_F(TourTest, TheCaptionBandRunsAlongTheBottomOfTheScreen) {
  tour::Tour &t = start("xcb", 0.05);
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

// A window placed under the band (by a desktop that does not keep the
// band's strip free, or before it did) is moved up clear of it as the step
// is held; the frame, maximized, is the desktop's to fit.
TEST_F(TourTest, AWindowUnderTheBandIsMovedClearOfIt) {
  tour::Tour &t = start("xcb", 0.05);
  std::vector<std::string> under;
  t.onHold = [&](const tour::Step &step, int, int) {
    const QRect band = t.band().area();
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != t.band().widget() && !w->isMaximized() &&
          w->frameGeometry().intersects(band))
        under.push_back(step.name.toStdString() + ": " + w->objectName().toStdString());
  };
  // Each window the road opens is put so that it reaches into the band.
  for (tour::Step &s : t.steps()) {
    auto run = s.run;
    s.run = [run, &t] {
      QString e = run();
      const QRect screen = QGuiApplication::primaryScreen()->geometry();
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != t.band().widget() && !w->isMaximized() &&
            w->height() < screen.height() / 2)
          w->move(w->x(), screen.bottom() - w->height() / 2);
      return e;
    };
  }
  ASSERT_EQ(t.run(1), 1);
  EXPECT_TRUE(under.empty()) << under.front();
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// Where the desktop gives no picture of the screen, the step's picture is
// made of the program's windows where they stand, the active one in front.
TEST_F(TourTest, AStepsPictureCanBeMadeOfTheProgramsOwnWindows) {
  tour::Tour &t = start("wayland", 0.05);
  ASSERT_EQ(t.run(-1, 4), 0); // up to the examination window
  QWidget *frame = app::forms().MDIForm1.window();
  QWidget *exam = app::forms().Form10.window();
  exam->activateWindow();
  QApplication::processEvents();
  const QImage picture = tour::programWindowsPicture();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(picture.size(), screen.size());
  const QImage examPicture = exam->grab().toImage();
  const QImage framePicture = frame->grab().toImage();
  // The examination window at its place, over the frame.
  const QPoint at = exam->geometry().topLeft() - screen.topLeft();
  int same = 0, pixels = 0;
  for (int y = 0; y < examPicture.height(); y += 7)
    for (int x = 0; x < examPicture.width(); x += 7)
      if (picture.valid(at + QPoint(x, y))) {
        ++pixels;
        same += picture.pixel(at + QPoint(x, y)) == examPicture.pixel(x, y);
      }
  ASSERT_GT(pixels, 100);
  EXPECT_GT(same, pixels * 99 / 100);
  // The frame around it, its caption band included.
  const QPoint corner = frame->geometry().bottomLeft() - screen.topLeft() + QPoint(5, -5);
  EXPECT_EQ(picture.pixel(corner), framePicture.pixel(5, framePicture.height() - 6));
  QTemporaryDir folder;
  EXPECT_TRUE(tour::programWindowsPicture().save(folder.filePath("step.png")));
}

// ---- a step that cannot be done -------------------------------------------------------

TEST_F(TourTest, AStepThatCannotBeDoneIsSkippedAndTheTourGoesOn) {
  tour::Tour &t = start("xcb", 0.05);
  // The examination window does not open: the steps that go on from it are
  // skipped with it. The find button is gone: the find step cannot be done.
  for (tour::Step &s : t.steps()) {
    if (s.name == QLatin1String("examination window with its help text"))
      s.run = [] { return QStringLiteral("the window \"Form10\" did not open"); };
    if (s.name == QLatin1String("medications list")) {
      auto run = s.run;
      s.run = [run] {
        QString e = run();
        app::forms().Form1.CmdFind->widget()->hide();
        return e;
      };
    }
  }
  QStringList walked;
  t.afterStep = [&](const tour::Step &s, const QString &) { walked << s.name; };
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
  tour::Tour &t = start("xcb", 0.05);
  for (tour::Step &s : t.steps())
    if (s.name == QLatin1String("expenses")) {
      auto run = s.run;
      s.run = [run] {
        run();
        return QStringLiteral("the expenses window shows nothing");
      };
    }
  std::optional<std::string> beforeMedications;
  for (tour::Step &s : t.steps())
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
  tour::Tour &t = start("xcb", 0.02);
  ASSERT_EQ(t.run(1), 1);
  const State first = state();
  ASSERT_EQ(t.run(19), 19);
  EXPECT_EQ(state(), first);
  EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_FALSE(t.stopped()) << t.watch().reason().toStdString();
}

} // namespace

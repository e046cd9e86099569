// Input storms against every window, under the sanitizers. Seeds are fixed;
// CLINOVA_STORM_SEED replays one seed, CLINOVA_STORM_EVENTS sets the length,
// CLINOVA_STORM_VERBOSE=1 prints every event.
#include "storm.h"

#include "../support/screen_shape.h"
#include "../support/settle.h"

#include "app/forms.h"
#include "platform/audio_engine.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int envInt(const char *name, int fallback) {
  bool ok = false;
  const int v = qEnvironmentVariableIntValue(name, &ok);
  return ok && v > 0 ? v : fallback;
}

// Nothing leaves the test: no mail program, browser or address book starts,
// the tune and the features page go to a folder of the test's own, messages
// are counted instead of shown, and the tune plays only as the storm says.
class StormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(windir.isValid());
    qputenv("Windir", QFile::encodeName(windir.path()));
    auto recording = std::make_unique<platform::RecordingShell>();
    shell = recording.get();
    platform::setShell(std::move(recording));
    platform::audioEngine().setManualRendering(true);
    // The program's own sequence, so the animation's draws vary.
    platform::setRandom(std::make_unique<platform::SequenceRandom>());
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    topLevelsBefore = QApplication::topLevelWidgets().size();
  }
  void TearDown() override {
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMsgBoxHandler(nullptr);
    platform::setShell(std::make_unique<platform::DesktopShell>());
    platform::setRandom(std::make_unique<platform::ScriptedRandom>());
    qunsetenv("Windir");
  }

  // One storm; the seed and its last events go with every failure.
  void storm(std::uint32_t seed, int events) {
    storm::Storm s(seed);
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    s.setReplayHint(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name());
    ui::setMsgBoxHandler([&s](const QString &, const QString &) { s.noteMessage(); });
    // On stderr, unbuffered: the seed is in the log whatever happens next.
    std::fprintf(stderr, "storm seed %u: %d events\n", seed, events);
    s.run(events);
    std::printf("storm seed %u: %d events sent, %d reloads, %d messages, %lld programs asked to "
                "start\n",
                seed, s.sent(), s.reloads(), s.messages(),
                static_cast<long long>(shell->opened.size()));
    EXPECT_TRUE(s.problems().isEmpty()) << s.problems().join('\n').toStdString() << "\n"
                                        << s.recent();
    // Only the program's two files land in its folder, each whole.
    const QStringList left =
        QDir(windir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : left)
      EXPECT_TRUE(name == "mm.mid" || name == "Features.html") << name.toStdString() << "\n"
                                                               << s.recent();
    // Every window the storm opened goes when the windows are dropped.
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LE(QApplication::topLevelWidgets().size(), topLevelsBefore + 2) << s.recent();
  }

  QTemporaryDir windir;
  platform::RecordingShell *shell = nullptr;
  qsizetype topLevelsBefore = 0;
};

TEST_F(StormTest, RandomInputToEveryWindow) {
  // On the screen of the run's shape, as the program reads it.
  RealScreen screen;
  const int events = envInt("CLINOVA_STORM_EVENTS", 3000);
  if (const int seed = envInt("CLINOVA_STORM_SEED", 0)) {
    storm(static_cast<std::uint32_t>(seed), events);
    return;
  }
  // At double density each event paints four times the pixels: one seed.
  if (screenShape() == QStringLiteral("dense")) {
    storm(5u, events);
    return;
  }
  for (std::uint32_t seed : {1u, 2u, 3u})
    storm(seed, events);
}

// The same on a screen narrower than the patient window, where the window
// opens maximized and the frame shows its own record buttons.
TEST_F(StormTest, RandomInputOnANarrowScreen) {
  if (!screenShape().isEmpty() && screenShape() != QStringLiteral("wide"))
    GTEST_SKIP() << "the storm on the narrow screen shape covers it";
  platform::setScreen(std::make_unique<platform::FixedScreen>(9600, 7200));
  struct Restore {
    ~Restore() { platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360)); }
  } restore;
  storm(static_cast<std::uint32_t>(envInt("CLINOVA_STORM_SEED", 4)),
        envInt("CLINOVA_STORM_EVENTS", 3000));
}

// Opening and closing every window many times leaves no window and nothing
// hung on the application behind; LeakSanitizer checks the rest at exit.
TEST_F(StormTest, OpeningAndClosingEveryWindowLeavesNothingBehind) {
  if (!screenShape().isEmpty() && screenShape() != QStringLiteral("wide"))
    GTEST_SKIP() << "once is enough: the screen's shape changes nothing here";
  auto cycle = [&] {
    for (ui::Form *f : app::allForms()) {
      f->show();
      settle();
      const std::vector<ui::Form *> all = app::allForms();
      for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isLoaded())
          (*it)->window()->close();
      settle();
      for (ui::Form *g : all)
        EXPECT_FALSE(g->isLoaded())
            << f->name().toStdString() << " left " << g->name().toStdString() << " open";
    }
  };
  cycle();
  const qsizetype topLevels = QApplication::topLevelWidgets().size();
  const qsizetype appChildren = qApp->children().size();
  for (int round = 0; round < 10; ++round)
    cycle();
  EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
  EXPECT_EQ(qApp->children().size(), appChildren);
}

} // namespace

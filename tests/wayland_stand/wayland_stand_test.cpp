// The tour as a whole program on a Wayland compositor with no seat (a stand
// with no keyboard or mouse attached): weston's headless back end, started
// for the test. Two rounds at twenty times a person's pace, a picture of
// each step saved from the program's own windows. Skipped, saying why,
// where weston or Qt's Wayland platform is not installed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first round's eighteen steps and the second's sixteen (the splash and
// the patient window opening come once).
constexpr int kTwoRounds = 18 + 16;

class WaylandStand : public ::testing::Test {
protected:
  void SetUp() override {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
      GTEST_SKIP() << "weston is not installed (scripts/setup installs it)";
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland*")}).isEmpty())
      GTEST_SKIP() << "Qt's Wayland platform is not installed (qt6-wayland)";
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--socket=") + QString::fromLatin1(kSocket),
                              QStringLiteral("--idle-time=0"), QStringLiteral("--width=1280"),
                              QStringLiteral("--height=1024")});
    if (!compositor.waitForStarted(10000))
      GTEST_SKIP() << "weston could not be started: " << compositor.errorString().toStdString();
    // Its socket appears once it listens; it writes its log meanwhile.
    const QString socket = runtime.filePath(QString::fromLatin1(kSocket));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(socket) && compositor.state() == QProcess::Running &&
           waited.elapsed() < 20000)
      compositor.waitForReadyRead(100);
    if (!QFile::exists(socket))
      GTEST_SKIP() << "weston's headless back end did not start: "
                   << compositor.readAll().toStdString();
  }

  void TearDown() override {
    if (compositor.state() != QProcess::NotRunning) {
      compositor.terminate();
      if (!compositor.waitForFinished(10000))
        compositor.kill();
      compositor.waitForFinished(10000);
    }
  }

  static constexpr const char *kSocket = "clinova-stand";
  QTemporaryDir runtime;
  QProcess compositor;
};

TEST_F(WaylandStand, TheTourWalksTwoRoundsWithoutASeat) {
  QTemporaryDir home;
  const QString shots = home.filePath(QStringLiteral("shots"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(kSocket));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  env.remove(QStringLiteral("DISPLAY"));
  env.insert(QStringLiteral("Windir"), home.path());
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("CLINOVA_TOUR_STEPS"), QString::number(kTwoRounds));
  env.insert(QStringLiteral("CLINOVA_TOUR_PACE"), QStringLiteral("20"));
  env.insert(QStringLiteral("CLINOVA_TOUR_SHOTS"), shots);
  QProcess tour;
  tour.setProcessEnvironment(env);
  tour.start(QStringLiteral(CLINOVA_TOUR), {});
  ASSERT_TRUE(tour.waitForStarted(10000)) << tour.errorString().toStdString();
  const bool finished = tour.waitForFinished(300000);
  const QString out = QString::fromLocal8Bit(tour.readAllStandardOutput());
  const QString err = QString::fromLocal8Bit(tour.readAllStandardError());
  if (!finished)
    tour.kill();
  ASSERT_TRUE(finished) << "still walking after 5 minutes\n" << err.toStdString();
  // It ends as asked, not from a crash, with no step skipped.
  EXPECT_EQ(tour.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(tour.exitCode(), 0) << err.toStdString();
  EXPECT_FALSE(err.contains(QStringLiteral("could not"))) << err.toStdString();
  // A picture of every step, made of the program's windows.
  const QStringList saved =
      out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("picture saved: "));
  EXPECT_EQ(saved.size(), kTwoRounds) << out.toStdString();
  const QStringList files = QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files);
  EXPECT_EQ(files.size(), kTwoRounds);
  EXPECT_TRUE(files.contains(QStringLiteral("1-05-diagnosis-box-clicked-illnesses-listed.png")))
      << files.join(' ').toStdString();
  EXPECT_TRUE(files.contains(QStringLiteral("2-18-back-to-the-patient-window.png")))
      << files.join(' ').toStdString();
}

} // namespace

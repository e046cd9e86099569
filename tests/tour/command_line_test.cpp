// The operator's side of `clinova-tour`: its command line (options, the
// environment variables of old, every mistake refused before anything
// starts), its log, one tour per desktop, and its closing line on SIGTERM.
#include "tour/command_line.h"
#include "tour/operator_log.h"
#include "tour/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Outcome = tour::CommandLine::Outcome;

// One row of the table: the words after the program's name, the environment the reader sees, the
// outcome and a piece of its message, then the values a run must read. The defaults are what a row
// with no options expects back; for example, the row for --resume-after=0 expects pace 1, steps
// and rounds -1, and resumeAfter 0.
struct Line {
  std::vector<const char *> arguments;
  std::vector<std::pair<const char *, const char *>> environment;
  Outcome outcome;
  const char *says; // in the message (an error names what is wrong)
  double pace = 1;
  int steps = -1, rounds = -1;
  double resumeAfter = 120;
};

// Google Test prints a failing parameter through this. Only the arguments are printed, so rows
// that differ only in their environment print alike.
void PrintTo(const Line &l, std::ostream *os) {
  for (const char *a : l.arguments)
    *os << a << " ";
}

class CommandLineTest : public ::testing::TestWithParam<Line> {};

// The list passed in starts with the program's name, as argv does. The environment starts empty,
// so only the row's variables are seen, not those of the shell running the test.
TEST_P(CommandLineTest, ReadsWhatTheOperatorWrote) {
  const Line &l = GetParam();
  QStringList arguments{QStringLiteral("clinova-tour")};
  for (const char *a : l.arguments)
    arguments << QString::fromUtf8(a);
  QProcessEnvironment environment;
  for (const auto &[name, value] : l.environment)
    environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
  const tour::CommandLine c = tour::readCommandLine(arguments, environment);
  EXPECT_EQ(c.outcome, l.outcome) << c.message.toStdString();
  EXPECT_TRUE(c.message.contains(QString::fromUtf8(l.says))) << c.message.toStdString();
  // An error must be a single line that carries the usage. Its fields are not compared, because
  // nothing is read from a refused command line.
  if (l.outcome == Outcome::Error) {
    // One line, with the usage.
    EXPECT_FALSE(c.message.contains('\n')) << c.message.toStdString();
    EXPECT_TRUE(c.message.contains("usage: clinova-tour")) << c.message.toStdString();
    return;
  }
  // Help and Version also reach these checks, so their fields must keep the defaults. Exact
  // comparison of doubles holds because 2.5, 4 and 30 are exact in binary.
  EXPECT_EQ(c.pace, l.pace);
  EXPECT_EQ(c.steps, l.steps);
  EXPECT_EQ(c.rounds, l.rounds);
  EXPECT_EQ(c.resumeAfter, l.resumeAfter);
}

// The rows with variables set the rule: a variable counts only where no option is given. Here
// --pace 2 wins over CLINOVA_TOUR_PACE 4, and an empty CLINOVA_TOUR_STEPS leaves the default.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        Line{{}, {}, Outcome::Run, ""},
        Line{{"--pace", "2.5", "--steps", "7", "--rounds", "3", "--resume-after", "30"},
             {},
             Outcome::Run,
             "",
             2.5,
             7,
             3,
             30},
        Line{{"--resume-after=0"}, {}, Outcome::Run, "", 1, -1, -1, 0},
        // Qt's own options are Qt's.
        Line{{"-platform", "offscreen"}, {}, Outcome::Run, ""},
        // The variables of old where no option is given; the option first.
        Line{{}, {{"CLINOVA_TOUR_PACE", "4"}, {"CLINOVA_TOUR_STEPS", "9"}}, Outcome::Run, "", 4, 9},
        Line{{"--pace", "2"}, {{"CLINOVA_TOUR_PACE", "4"}}, Outcome::Run, "", 2},
        Line{{}, {{"CLINOVA_TOUR_STEPS", ""}}, Outcome::Run, ""},
        Line{{"--help"}, {}, Outcome::Help, "--resume-after <SECONDS>"},
        Line{{"-h"}, {}, Outcome::Help, "Usage: clinova-tour [options]"},
        Line{{"-v"}, {}, Outcome::Version, "clinova-tour 1."},
        Line{{"--bogus"}, {}, Outcome::Error, "'bogus'"},
        Line{{"somewhere"}, {}, Outcome::Error, "\"somewhere\""},
        Line{{"--pace"}, {}, Outcome::Error, "pace"},
        Line{{"--pace", "fast"}, {}, Outcome::Error, "--pace \"fast\" is not a number above 0"},
        Line{{"--pace", "0"}, {}, Outcome::Error, "--pace \"0\""},
        Line{{"--steps", "-3"}, {}, Outcome::Error, "--steps \"-3\" is not a whole number"},
        Line{{"--rounds", "1.5"}, {}, Outcome::Error, "--rounds \"1.5\""},
        Line{{"--resume-after", "-1"}, {}, Outcome::Error, "--resume-after \"-1\""},
        Line{{"--resume-after", "soon"}, {}, Outcome::Error, "--resume-after \"soon\""},
        Line{{}, {{"CLINOVA_TOUR_PACE", "nan"}}, Outcome::Error, "CLINOVA_TOUR_PACE \"nan\""},
        Line{{"--shots", "/dev/null/pictures"}, {}, Outcome::Error, "/dev/null/pictures"}));

// The picture folder is made as the command line is read, nested if need be.
TEST(CommandLine, MakesThePictureFolder) {
  // The nested folder a/b lies inside the temporary folder, so it is removed with it when the test
  // ends.
  QTemporaryDir dir;
  const QString shots = dir.filePath("a/b");
  const tour::CommandLine c = tour::readCommandLine({"clinova-tour", "--shots", shots}, {});
  EXPECT_EQ(c.outcome, Outcome::Run) << c.message.toStdString();
  EXPECT_EQ(c.shots, shots);
  EXPECT_TRUE(QDir(shots).exists());
}

// ---- the log ----------------------------------------------------------------------------

TEST(OperatorLog, TellsEachEventWithItsTimeAndSumsUpTheDay) {
  // Under a second shows as 0 s. 104 s is 1 min 44 s. 7500 s is 2 h and 300 s, shown as 2 h 5 min,
  // with no seconds once hours are shown.
  EXPECT_EQ(tour::duration(0.4), "0 s");
  EXPECT_EQ(tour::duration(104), "1 min 44 s");
  EXPECT_EQ(tour::duration(7500), "2 h 5 min");

  tour::OperatorLog log;
  QStringList lines;
  // Each line begins with the local date and time.
  log.out = [&](const QString &line) {
    EXPECT_TRUE(line.startsWith("2026-12-13 09:05:07 ")) << line.toStdString();
    lines << line.mid(20);
  };
  log.clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)); };
  log.roundStarted(1);
  log.roundEnded(1, 104);
  log.tookOver(QStringLiteral("find"), QStringLiteral("a key was pressed"));
  log.countdownCancelled();
  log.cameBack(30, 95, {QStringLiteral("a menu"), QStringLiteral("\"Expenses\"")});
  log.tookOver({}, QStringLiteral("the pointer was moved"));
  // The visitor still present adds 20 s to the 95 s of the first one, giving 115 s, shown as 1 min
  // 55 s. Rounds count only the ended round 1, and visitors count both takeovers.
  log.closing(QStringLiteral("stopped by SIGTERM"), 20);
  const QStringList expected = {
      "round 1 started", "round 1 ended after 1 min 44 s",
      "a visitor took over during \"find\" (a key was pressed)",
      "countdown cancelled: the visitor is back",
      QStringLiteral("the tour came back after 30 s untouched (the visitor stayed 1 min 35 s); ") +
          "closed: a menu, \"Expenses\"",
      "a visitor took over (the pointer was moved)",
      // The visitor still at the desk counts too.
      "stopped by SIGTERM: 1 round played, 2 visitors, 1 min 55 s at the desk in all"};
  EXPECT_EQ(lines, expected);
}

// ---- one tour per desktop ------------------------------------------------------------------

TEST(SingleInstance, OneTourPerDesktopAndALockLeftByADeadTourIsTakenOver) {
  // A lock belongs to a folder and a desktop name. The file read below shows that ':' in the name
  // becomes '_' in the file's name.
  QTemporaryDir folder;
  tour::SingleInstance first(folder.path(), QStringLiteral("x11-:0"));
  ASSERT_TRUE(first.acquire());
  tour::SingleInstance second(folder.path(), QStringLiteral("x11-:0"));
  EXPECT_FALSE(second.acquire());
  // The first lock is held by this same test process, so the refusal names its pid.
  EXPECT_EQ(second.holder(), QCoreApplication::applicationPid());
  // Another desktop has a tour of its own.
  tour::SingleInstance elsewhere(folder.path(), QStringLiteral("x11-:1"));
  EXPECT_TRUE(elsewhere.acquire());

  // A tour that died left its lock: the process it names is gone.
  QProcess gone;
  gone.start(QStringLiteral("true"), {});
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 deadPid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  // Its lock as Qt writes one, naming the dead process.
  QFile held(QDir(folder.path()).filePath("clinova-tour-x11-_0.lock"));
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  QList<QByteArray> info = held.readAll().split('\n');
  info[0] = QByteArray::number(deadPid);
  QFile lock(QDir(folder.path()).filePath("clinova-tour-wayland-wayland-0.lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(info.join('\n'));
  lock.close();
  tour::SingleInstance after(folder.path(), QStringLiteral("wayland-wayland-0"));
  EXPECT_TRUE(after.acquire());
}

// ---- as the operator runs it ------------------------------------------------------------

struct Ended {
  int status = -1;
  QString out, err;
};

// The run waits up to two minutes and kills the tour if it is still going. A crash or kill gives
// status -1, so it can never match an exit code. Output is read only once the process has ended.
Ended runTour(const QStringList &arguments, const QProcessEnvironment &environment) {
  QProcess p;
  p.setProcessEnvironment(environment);
  p.start(QStringLiteral(CLINOVA_TOUR), arguments);
  Ended r;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
  }
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

class Operator : public ::testing::Test {
protected:
  // Each test gets a fresh runtime folder, so lock files start absent and one test's tour cannot
  // block another's. The folder is made owner-only, as a runtime folder is expected to be.
  void SetUp() override {
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("Windir"), runtime.path());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QTemporaryDir runtime;
  QProcessEnvironment env;
};

// --help and --version answer without a display; a mistake starts nothing.
TEST_F(Operator, HelpVersionAndAMistake) {
  // With the platform and display variables removed, --help and --version must answer without a
  // display. A bad value must print one line to standard error, nothing to standard output, and
  // exit with the usage status.
  QProcessEnvironment bare = env;
  bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
  bare.remove(QStringLiteral("DISPLAY"));
  bare.remove(QStringLiteral("WAYLAND_DISPLAY"));
  const Ended help = runTour({QStringLiteral("--help")}, bare);
  EXPECT_EQ(help.status, 0) << help.err.toStdString();
  for (const char *option :
       {"--help", "--version", "--pace", "--steps", "--rounds", "--shots", "--resume-after"})
    EXPECT_TRUE(help.out.contains(option)) << option;
  const Ended version = runTour({QStringLiteral("--version")}, bare);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.startsWith("clinova-tour ")) << version.out.toStdString();
  const Ended bad = runTour({QStringLiteral("--rounds"), QStringLiteral("none")}, bare);
  EXPECT_EQ(bad.status, tour::kUsageError);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err.count('\n'), 1) << bad.err.toStdString();
  EXPECT_TRUE(bad.err.startsWith("clinova-tour: --rounds \"none\"")) << bad.err.toStdString();
}

// A second tour on the desktop is refused, naming the first.
TEST_F(Operator, ASecondTourIsRefused) {
  // The lock is taken in the same runtime folder the child uses, under the offscreen platform's
  // desktop name. The child should then find it held and name this process.
  tour::SingleInstance first(runtime.path(), QStringLiteral("offscreen"));
  ASSERT_TRUE(first.acquire());
  const Ended second = runTour({QStringLiteral("--steps"), QStringLiteral("1")}, env);
  EXPECT_EQ(second.status, tour::kAlreadyRunning) << second.err.toStdString();
  EXPECT_TRUE(
      second.err.contains(QStringLiteral("clinova-tour: a tour is already running, process %1")
                              .arg(QCoreApplication::applicationPid())))
      << second.err.toStdString();
  EXPECT_EQ(second.out, "");
}

// SIGTERM ends a playing tour with its closing line and status 0.
TEST_F(Operator, SigtermEndsWithAClosingLine) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(CLINOVA_TOUR), {QStringLiteral("--pace"), QStringLiteral("20")});
  QByteArray out;
  // waitForReadyRead returns false after 60 s without output or when the process ends, so the loop
  // cannot spin forever.
  while (!out.contains("round 1 started") && p.waitForReadyRead(60000))
    out += p.readAllStandardOutput();
  ASSERT_TRUE(out.contains("round 1 started")) << p.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(60000));
  out += p.readAllStandardOutput();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  // Skipping empty parts drops the piece after the final newline, so last() is the closing line.
  // The pattern checks only the shape of its time stamp.
  const QStringList lines = QString::fromLocal8Bit(out).split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d stopped by SIGTERM: 0 "
                                 "rounds played, 0 visitors, 0 s at the desk in all$"))
                  .match(lines.last())
                  .hasMatch())
      << lines.last().toStdString();
}

} // namespace

/*
 * Checks the file helpers the program uses. windowsDir() takes the Windir variable when set and
 * otherwise the application's data folder, which it creates, and windowsPath() joins a name onto
 * it. writeFileAtomically() replaces a file whole, leaves no other file behind, replaces a link
 * instead of writing through it, and reports each failure as "Cannot write <path>: " followed by a
 * reason. isAddress() tells addresses from programs, and DesktopShell::open() returns false for an
 * empty target or a missing program.
 */
#include "../support/file_helpers.h"
#include "platform/shell.h"
#include "platform/windows_dir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {} // namespace

TEST(WindowsDir, ComesFromWindirOrTheAppDataFolder) {
  // The data home is pointed into a temporary folder, so the fallback folder made at 119 lands
  // inside it, which 120 checks.
  EnvGuard guard("Windir"), dataHome("XDG_DATA_HOME");
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
  qputenv("Windir", "/srv/win");
  EXPECT_EQ(windowsDir(), "/srv/win");
  EXPECT_EQ(windowsPath("mm.mid"), "/srv/win/mm.mid");
  qunsetenv("Windir");
  EXPECT_EQ(windowsDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  EXPECT_TRUE(windowsDir().startsWith(home.path()));
  EXPECT_TRUE(QDir(windowsDir()).exists());
}

TEST(WriteFile, WritesAndReplacesInPlace) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Features.html");
  // The first content is longer than the second; a replacement that kept the old length would read
  // back "second longer" instead of "second".
  for (const QByteArray &bytes : {QByteArray("first, longer"), QByteArray("second")}) {
    const WriteResult r = writeFileAtomically(path, bytes);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(contents(path), bytes);
  }
  // Hidden files are listed too, so a leftover dot-named temporary file would show up beside the
  // target.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Features.html"});
}

TEST(WriteFile, RefusesADirectoryInTheWay) {
  QTemporaryDir dir;
  const QString asDir = dir.filePath("mm.mid");
  ASSERT_TRUE(QDir().mkdir(asDir));
  const WriteResult r = writeFileAtomically(asDir, "new bytes");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.startsWith("Cannot write " + asDir + ": ")) << r.error.toStdString();
  // The folder in the way is left as a folder.
  EXPECT_TRUE(QFileInfo(asDir).isDir());
}

// A link at the name is replaced by the new file; what it pointed at is never
// written through, whether a file, a folder or nothing.
TEST(WriteFile, ReplacesALinkWithoutFollowingIt) {
  QTemporaryDir dir;
  const QString victim = dir.filePath("victim.txt");
  put(victim, "untouched");
  const QString folder = dir.filePath("folder");
  ASSERT_TRUE(QDir().mkdir(folder));
  const struct {
    const char *name;
    QString pointsAt;
  } links[] = {
      {"Features.html", victim}, {"mm.mid", folder}, {"dangling.mid", dir.filePath("nowhere")}};
  for (const auto &l : links) {
    const QString path = dir.filePath(l.name);
    // QFile::link(target, name) makes a link at `path` pointing at `pointsAt`; the three cases
    // point at a file, a folder and a name that does not exist.
    ASSERT_TRUE(QFile::link(l.pointsAt, path));
    const WriteResult r = writeFileAtomically(path, "new bytes");
    EXPECT_TRUE(r.ok) << l.name << ": " << r.error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isSymLink()) << l.name;
    EXPECT_EQ(contents(path), "new bytes") << l.name;
  }
  // None of the three link targets was written: the file keeps its text, the missing name stays
  // missing and the folder stays empty.
  EXPECT_EQ(contents(victim), "untouched");
  EXPECT_FALSE(QFile::exists(dir.filePath("nowhere")));
  EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(WriteFile, ReportsAMissingFolder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("no/such/mm.mid");
  const WriteResult r = writeFileAtomically(path, "x");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.startsWith("Cannot write " + path + ": ")) << r.error.toStdString();
}

TEST(WriteFile, ReportsAnUnwritableFolder) {
  QTemporaryDir dir;
  // The folder is left readable and enterable but not writable.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  struct Restore {
    QString p;
    // Write permission is given back on scope exit, before the temporary folder is destroyed, so
    // it can still be removed.
    ~Restore() { QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
  } restore{dir.path()};
  {
    QFile probe(dir.filePath("probe"));
    // Some users, such as root, write despite the permissions; then the failure under test cannot
    // happen.
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      GTEST_SKIP() << "permissions do not stop this user from writing";
    }
  }
  const QString path = dir.filePath("mm.mid");
  const WriteResult r = writeFileAtomically(path, "x");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.startsWith("Cannot write " + path + ": ")) << r.error.toStdString();
  // The reason after the prefix must not be empty.
  EXPECT_GT(r.error.size(), QString("Cannot write " + path + ": ").size());
  // A failed write leaves no file at the target.
  EXPECT_FALSE(QFile::exists(path));
}

TEST(Shell, TellsAddressesFromPrograms) {
  const struct {
    const char *target;
    bool address;
  } cases[] = {{"mailto:sales@tessalyworks.example", true},
               {"http://www.tessalyworks.example", true},
               {"HTTPS://tessalyworks.example/x", true},
               {"WAB.EXE", false},
               {"/usr/bin/addressbook", false}};
  for (const auto &c : cases)
    EXPECT_EQ(isAddress(c.target), c.address) << c.target;
  // An empty target and a program that does not exist are both refused.
  DesktopShell desktop;
  EXPECT_FALSE(desktop.open(""));
  EXPECT_FALSE(desktop.open("/nonexistent/program-that-is-not-there"));
}

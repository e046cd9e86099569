// The two files the program writes into the Windows folder, the features page
// (features window) and the tune (music section), against every way that folder can let it down:
// each fault is one message naming the path and the reason, leaves nothing partial, writes nothing
// outside the chosen folder, and the program goes on.
#include "../patient/patient_fixture.h"
#include "../support/file_helpers.h"
#include "platform/audio_engine.h"
#include "platform/resources.h"
#include "platform/windows_dir.h"
#include "testing/doubles.h"
#include "ui/media_player_control.h"
#include "ui/msgbox.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace {

// Every entry under `root` (links not followed) with its bytes.
std::map<QString, QByteArray> snapshot(const QString &root) {
  std::map<QString, QByteArray> all;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    all[info.filePath()] = info.isSymLink() ? "link to " + QFile::encodeName(info.symLinkTarget())
                           : info.isDir()   ? QByteArray("folder")
                                            : contents(info.filePath());
  }
  return all;
}

const char *const kFiles[] = {"Features.html", "mm.mid"};

struct Fault {
  const char *id; // the case's name in the test's name
  const char *name;
  // Lays out the case under `root`; the Windir value, or none to leave it unset.
  std::function<std::optional<QString>(const QString &root)> arrange;
  // What the message gives as the reason; null where the file is written.
  const char *reason;
  bool needsPermissions = false; // skipped where this user writes anywhere
  qint64 diskRoom = -1;          // >= 0: the disk is full after so many bytes
};

// gtest names a failing case by its description.
void PrintTo(const Fault &fault, std::ostream *out) { *out << fault.name; }

QString makeDir(const QString &path) {
  QDir().mkpath(path);
  return path;
}

const Fault kFaults[] = {
    {"WindirUnset", "Windir unset: the application data folder",
     [](const QString &) { return std::nullopt; }, nullptr},
    {"WindirEmpty", "Windir empty: the application data folder",
     [](const QString &) { return std::optional<QString>(QString()); }, nullptr},
    {"MissingFolder", "a missing folder",
     [](const QString &root) { return root + "/no/such/folder"; }, "does not exist"},
    {"ReadOnlyFolder", "a read-only folder",
     [](const QString &root) {
       QString dir = makeDir(root + "/readonly");
       QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
       return dir;
     },
     "Permission denied", true},
    {"FileAsFolder", "a file where the folder should be",
     [](const QString &root) {
       put(root + "/plain-file", "I am a file");
       return root + "/plain-file";
     },
     "is not a folder"},
    {"DanglingLinkAsFolder", "a link to nowhere as the folder",
     [](const QString &root) {
       QFile::link(root + "/gone", root + "/folder-link");
       return root + "/folder-link";
     },
     "does not exist"},
    {"DirectoryWhereTheFileGoes", "a directory where the file goes",
     [](const QString &root) {
       QString dir = makeDir(root + "/win");
       for (const char *f : kFiles)
         makeDir(dir + "/" + f);
       return dir;
     },
     "it is a directory"},
    {"DanglingLinkWhereTheFileGoes", "a dangling link where the file goes",
     [](const QString &root) {
       QString dir = makeDir(root + "/win");
       for (const char *f : kFiles)
         QFile::link(root + "/target-" + f, dir + "/" + f);
       return dir;
     },
     nullptr},
    {"DiskFullOverAnOlderCopy", "the disk fills half way, over an older copy",
     [](const QString &root) {
       QString dir = makeDir(root + "/win");
       for (const char *f : kFiles)
         put(dir + "/" + f, "older copy");
       return dir;
     },
     "No space left on device", false, 100},
};

class FileFaults : public PatientWindowTest, public ::testing::WithParamInterface<Fault> {
protected:
  void SetUp() override {
    platform::audioEngine().setManualRendering(true);
    ui::setMsgBoxHandler([this](const QString &prompt, const QString &) { messages << prompt; });
  }
  void TearDown() override {
    ui::setMsgBoxHandler(nullptr);
    platform::setFileWriter(std::make_unique<platform::DiskWriter>());
    PatientWindowTest::TearDown();
  }
  static Form16 &features() { return app::forms().Form16; }
  QStringList messages;
};

TEST_P(FileFaults, IsOneClearMessageAndNothingElse) {
  const Fault &fault = GetParam();
  EnvGuard windirGuard("Windir"), dataGuard("XDG_DATA_HOME");
  const QByteArray page = platform::loadResData(platform::ResFeatures);
  const QByteArray tune = platform::loadResData(platform::ResTune);
  ASSERT_GT(page.size(), 100);
  ASSERT_GT(tune.size(), 100);

  QTemporaryDir top;
  const QString root = top.path() + "/root";
  makeDir(root);
  qputenv("XDG_DATA_HOME", QFile::encodeName(top.path() + "/data"));
  const std::optional<QString> windir = fault.arrange(root);
  windir ? qputenv("Windir", QFile::encodeName(*windir)) : qunsetenv("Windir");
  struct Restore {
    QString dir;
    ~Restore() {
      if (!dir.isEmpty())
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  } restore{windir ? *windir : QString()};
  if (fault.needsPermissions) {
    QFile probe(*windir + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      // Permissions do not stop this user (root): the system's own
      // read-only folder stands in, if it refuses this user too.
      QFile sys("/sys/.clinova-probe");
      if (sys.open(QIODevice::WriteOnly)) {
        sys.remove();
        GTEST_SKIP() << fault.name << ": permissions do not stop this user";
      }
      qputenv("Windir", "/sys");
    }
  }
  if (fault.diskRoom >= 0)
    platform::setFileWriter(std::make_unique<platform::FullDiskWriter>(fault.diskRoom));
  const auto before = snapshot(top.path());
  const QString folder = platform::windowsDir();
  const QString pagePath = platform::windowsPath("Features.html");
  const QString tunePath = platform::windowsPath("mm.mid");

  // The features page and the tune, through the patient window's commands.
  open();
  messages.clear();
  form1().PHelp1_Click();
  const QStringList pageMessages = messages;
  messages.clear();
  form1().PSecretariesPassTime_Click();
  platform::setFileWriter(std::make_unique<platform::DiskWriter>());

  if (!fault.reason) {
    EXPECT_EQ(pageMessages, QStringList());
    EXPECT_EQ(messages, QStringList());
    ASSERT_TRUE(features().isLoaded());
    EXPECT_TRUE(features().window()->isVisible());
    EXPECT_EQ(features().WebBrowser1->locationPath(), pagePath);
    EXPECT_EQ(contents(pagePath), page);
    EXPECT_EQ(contents(tunePath), tune);
    EXPECT_FALSE(QFileInfo(tunePath).isSymLink());
    EXPECT_EQ(form1().stage.MediaPlayer1->fileName(), tunePath);
  } else {
    const QString pagePrefix = "Cannot write " + pagePath + ": ";
    const QString tunePrefix = "Cannot write " + tunePath + ": ";
    ASSERT_EQ(pageMessages.size(), 1) << pageMessages.join('\n').toStdString();
    EXPECT_TRUE(pageMessages[0].startsWith(pagePrefix)) << pageMessages[0].toStdString();
    EXPECT_GT(pageMessages[0].size(), pagePrefix.size()) << "no reason given";
    EXPECT_TRUE(pageMessages[0].contains(fault.reason)) << pageMessages[0].toStdString();
    // The features window does not open.
    EXPECT_FALSE(features().isLoaded());
    EXPECT_EQ(features().window(), nullptr);
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[0].startsWith(tunePrefix)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(fault.reason)) << messages[0].toStdString();
    // The music section does not start.
    EXPECT_TRUE(form1().stage.MediaPlayer1->fileName().isEmpty());
    EXPECT_NE(form1().children().front(), form1().FrameSecretaries.get());
    // Nothing partial where the files go: what was there stays as it was.
    for (const QString &path : {pagePath, tunePath}) {
      const auto was = before.find(path);
      if (was == before.end()) {
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
      } else if (QFileInfo(path).isFile()) {
        EXPECT_EQ(contents(path), was->second) << path.toStdString();
      }
    }
  }

  // Nothing written anywhere but the two files in the chosen folder.
  auto after = snapshot(top.path());
  for (const QString &path : {pagePath, tunePath})
    if (fault.reason == nullptr)
      after.erase(path);
  for (const auto &[path, bytes] : after) {
    const auto was = before.find(path);
    const bool madeByWindowsDir = !windir.has_value() || windir->isEmpty();
    if (was == before.end() && madeByWindowsDir && folder.startsWith(path))
      continue; // the application data folder itself, made on first use
    EXPECT_TRUE(was != before.end() && was->second == bytes) << "changed: " << path.toStdString();
  }

  // The program goes on: with the folder put right, the features window
  // opens and the music starts.
  features().unload();
  const QString good = makeDir(top.path() + "/good");
  qputenv("Windir", QFile::encodeName(good));
  messages.clear();
  form1().PHelp1_Click();
  form1().PSecretariesPassTime_Click();
  EXPECT_EQ(messages, QStringList());
  EXPECT_TRUE(features().isLoaded());
  EXPECT_EQ(contents(good + "/Features.html"), page);
  EXPECT_EQ(contents(good + "/mm.mid"), tune);
  EXPECT_EQ(form1().children().front(), form1().FrameSecretaries.get());
  form1().stage.MediaPlayer1->stop();
}

INSTANTIATE_TEST_SUITE_P(Windir, FileFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault> &c) { return c.param.id; });

} // namespace

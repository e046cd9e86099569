#include "platform/windows_dir.h"

#include "platform/seam.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

QString windowsDir() {
  QString dir = qEnvironmentVariable("Windir");
  if (!dir.isEmpty())
    return dir;
  QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(data);
  return data;
}

QString windowsPath(const QString &fileName) {
  QString dir = windowsDir();
  if (!dir.endsWith(QLatin1Char('/')))
    dir += QLatin1Char('/');
  return dir + fileName;
}

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes) {
  auto fail = [&path](const QString &reason) {
    return WriteResult{false, QStringLiteral("Cannot write %1: %2").arg(path, reason)};
  };
  const QFileInfo target(path);
  // A link at the name is replaced itself, never followed, even when it
  // points at a folder; only a real folder stands in the way.
  if (target.isDir() && !target.isSymLink())
    return fail(QStringLiteral("it is a directory"));
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists())
    return fail(QStringLiteral("the folder %1 does not exist").arg(folder.filePath()));
  if (!folder.isDir())
    return fail(QStringLiteral("%1 is not a folder").arg(folder.filePath()));

  // A temporary file beside the target, renamed over it: rename() replaces a
  // link at that name instead of following it.
  QTemporaryFile file(folder.absoluteFilePath() +
                      QStringLiteral("/.%1.XXXXXX").arg(target.fileName()));
  if (!file.open())
    return fail(file.errorString());
  QString reason;
  if (!fileWriter().write(file, bytes, reason))
    return fail(reason); // the temporary file goes with `file`
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  file.close();
  if (::rename(QFile::encodeName(file.fileName()).constData(),
               QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
  file.setAutoRemove(false); // it is the target now
  return {true, {}};
}

bool DiskWriter::write(QFileDevice &file, const QByteArray &bytes, QString &reason) {
  if (file.write(bytes) == bytes.size() && file.flush())
    return true;
  reason = file.errorString();
  return false;
}

using WriterSeam = Seam<FileWriter, DiskWriter>;
FileWriter &fileWriter() { return WriterSeam::get(); }
void setFileWriter(std::unique_ptr<FileWriter> w) { WriterSeam::set(std::move(w)); }

} // namespace platform

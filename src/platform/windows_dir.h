#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class QFileDevice;

namespace platform {

// The folder named by the environment variable "Windir"; where it is unset,
// the user's application data folder (created when missing).
QString windowsDir();
// `fileName` inside windowsDir(), joined with '/'.
QString windowsPath(const QString &fileName);

struct WriteResult {
  bool ok = false;
  QString error; // "Cannot write <path>: <reason>" when !ok
};

// Writes `bytes` to a temporary file in the target's folder and renames it
// into place. Refuses a target that is a directory; a link at the name is
// replaced, never written through. Any failure leaves the target as it was
// and no temporary file behind.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// How the bytes reach the open temporary file. The disk's own writer unless a
// test puts in one that fails part way, as a full disk does.
class FileWriter {
public:
  virtual ~FileWriter() = default;
  // False, with the reason, when not all the bytes could be written.
  virtual bool write(QFileDevice &file, const QByteArray &bytes, QString &reason) = 0;
};

class DiskWriter : public FileWriter {
public:
  bool write(QFileDevice &file, const QByteArray &bytes, QString &reason) override;
};

FileWriter &fileWriter();
void setFileWriter(std::unique_ptr<FileWriter> w);

} // namespace platform

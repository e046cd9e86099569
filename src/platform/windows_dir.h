#pragma once
#include <QByteArray>
#include <QString>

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
// into place. Refuses a target that is a directory or a link (never writes
// through a link); any failure leaves the target as it was.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace platform

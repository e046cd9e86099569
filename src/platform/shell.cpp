/*
 * Carries out the desktop's open action: addresses go to QDesktopServices, anything else is
 * resolved to an executable on PATH and started detached. execute classifies the target with
 * isAddress, then resolveProgram, and maps each failure to a ShellOutcome. The global shell()
 * instance comes from a seam that tests can replace.
 */
#include "platform/shell.h"
#include "platform/seam.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

using ShellSeam = Seam<Shell, DesktopShell>;

bool isAddress(const QString &target) {
  const QString t = target.trimmed();
  return t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

QString resolveProgram(const QString &program) {
  const QString p = program.trimmed();
  // "WAB.EXE" or "WAB" in any case tries each contacts program in turn; if neither is on PATH the
  // result is empty, without looking up the name itself.
  if (p.compare(QLatin1String("WAB.EXE"), Qt::CaseInsensitive) == 0 ||
      p.compare(QLatin1String("WAB"), Qt::CaseInsensitive) == 0) {
    // The desktops' address books, most common first.
    for (const char *candidate : {"gnome-contacts", "kaddressbook"})
      if (QString found = QStandardPaths::findExecutable(QString::fromLatin1(candidate));
          !found.isEmpty())
        return found;
    return {};
  }
  return QStandardPaths::findExecutable(p);
}

ShellOutcome DesktopShell::execute(const ShellRequest &request) {
  const QString t = request.file.trimmed();
  if (t.isEmpty())
    return ShellOutcome::NotFound;
  if (isAddress(t)) {
    // A bare "www." address is a web address, as the desktop's "open" takes it.
    const QString url = t.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                            ? QStringLiteral("http://") + t
                            : t;
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)) ? ShellOutcome::Started
                                                                    : ShellOutcome::NotFound;
  }
  const QString program = resolveProgram(t);
  if (program.isEmpty())
    return ShellOutcome::NotFound;
  // Parameters are split by Qt's quoting rules, so a quoted argument with spaces stays one
  // argument.
  const QStringList args = QProcess::splitCommand(request.parameters);
  // The program is there but could not be started: the call itself failed.
  return QProcess::startDetached(program, args, request.directory) ? ShellOutcome::Started
                                                                   : ShellOutcome::CallFailed;
}

Shell &shell() { return ShellSeam::get(); }
void setShell(std::unique_ptr<Shell> s) { ShellSeam::set(std::move(s)); }

} // namespace platform

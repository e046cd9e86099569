#include "platform/shell.h"
#include "platform/seam.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

using ShellSeam = Seam<Shell, DesktopShell>;

bool isAddress(const QString &target) {
  const QString t = target.trimmed();
  return t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool DesktopShell::open(const QString &target) {
  const QString t = target.trimmed();
  if (t.isEmpty())
    return false;
  if (isAddress(t))
    return QDesktopServices::openUrl(QUrl(t, QUrl::TolerantMode));
  return QProcess::startDetached(t, {});
}

Shell &shell() { return ShellSeam::get(); }
void setShell(std::unique_ptr<Shell> s) { ShellSeam::set(std::move(s)); }

} // namespace platform

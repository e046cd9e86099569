#include "platform/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {
std::unique_ptr<Shell> &current() {
  static std::unique_ptr<Shell> s = std::make_unique<DesktopShell>();
  return s;
}
} // namespace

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

Shell &shell() { return *current(); }
void setShell(std::unique_ptr<Shell> s) { current() = std::move(s); }

} // namespace platform

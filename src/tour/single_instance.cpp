#include "tour/single_instance.h"

#include <QDir>
#include <QStandardPaths>
#include <limits>

namespace tour {

SingleInstance::SingleInstance(const QString &folder, const QString &desktop) {
  QString name = desktop;
  for (QChar &c : name)
    if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
      c = QLatin1Char('_');
  lock_ = std::make_unique<QLockFile>(
      QDir(folder).filePath(QStringLiteral("clinova-tour-%1.lock").arg(name)));
  // The lock lasts as long as the tour, however long that is: only a lock
  // whose process is gone is stale (Qt checks the process it names).
  lock_->setStaleLockTime(std::numeric_limits<int>::max());
}

bool SingleInstance::acquire() {
  if (lock_->tryLock(0))
    return true;
  QString host, app;
  if (!lock_->getLockInfo(&holder_, &host, &app))
    holder_ = 0;
  return false;
}

QString SingleInstance::desktopOf(const QString &platformName) {
  if (platformName.startsWith(QLatin1String("wayland"))) {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return QStringLiteral("wayland-") + display;
  }
  if (platformName == QLatin1String("xcb"))
    return QStringLiteral("x11-") + qEnvironmentVariable("DISPLAY");
  return platformName;
}

QString SingleInstance::runtimeFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace tour

#include "platform/resources.h"

#include <QFile>
#include <QString>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be
// used inside namespace platform. The media are compiled into a static library,
// whose resource object is only linked in and registered through this call.
static void registerMediaResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(media);
    return true;
  }();
  (void)registered;
}

namespace platform {

namespace {
const char *resourcePath(int id) {
  switch (id) {
  case ResTune:
    return ":/media/tune.mid";
  case ResFeatures:
    return ":/media/features.html";
  case ResStartSound:
    return ":/media/start.wav";
  case ResAboutSound:
    return ":/media/about.wav";
  case ResClickSound:
    return ":/media/click.wav";
  }
  return nullptr;
}
} // namespace

QByteArray loadResData(int id) {
  const char *path = resourcePath(id);
  if (!path)
    return {};
  registerMediaResources();
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

} // namespace platform

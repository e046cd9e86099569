#pragma once
// One tour per desktop: a second one started beside it would take the
// first one's pointer for a person's and stack a second program over the
// first. A lock file named after the desktop, in the user's runtime folder,
// holds the running tour's process number; a lock left by a tour that died
// is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

namespace tour {

class SingleInstance {
public:
  // `desktop` names the display the tour plays on; `folder`, where the lock goes.
  SingleInstance(const QString &folder, const QString &desktop);
  // True when this tour may play; false while another plays on the desktop.
  bool acquire();
  // The process number of the tour that holds the desktop, after acquire() failed.
  qint64 holder() const { return holder_; }

  // The desktop the program's platform plays on ("x11-:0", "wayland-wayland-0").
  static QString desktopOf(const QString &platformName);
  // The user's runtime folder, else the temporary one.
  static QString runtimeFolder();

private:
  std::unique_ptr<QLockFile> lock_;
  qint64 holder_ = 0;
};

} // namespace tour

/*
 * Three test doubles: a clock kept within one day, a random source that drains its scripted queue
 * and then answers 0.5, and a file writer that writes only what fits before failing with the
 * system's no-space message.
 */
#include "testing/doubles.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace platform {

void ManualClock::advance(float seconds) {
  seconds_ += seconds;
  // Advancing 3600 from 86000 leaves 3200.
  while (seconds_ >= 86400.0f)
    seconds_ -= 86400.0f;
}

float ScriptedRandom::next() {
  if (values_.empty())
    return 0.5f;
  const float v = values_.front();
  values_.pop_front();
  return v;
}

bool FullDiskWriter::write(QFileDevice &file, const QByteArray &bytes, QString &reason) {
  ++attempts;
  if (bytes.size() <= room_)
    return DiskWriter().write(file, bytes, reason);
  file.write(bytes.left(room_));
  file.flush();
  reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
  return false;
}

} // namespace platform

#include "app/record_navigation.h"

#include <algorithm>

namespace app {

void RecordNavigation::next() {
  if (current_ < kRecords)
    moveTo(current_ + 1);
}

void RecordNavigation::previous() {
  if (current_ > 1)
    moveTo(current_ - 1);
}

// By index, each call on its own copy: a watcher may open a window, and a
// window may start or stop watching meanwhile.
void RecordNavigation::moveTo(int record) {
  current_ = record;
  for (size_t i = 0; i < watchers_.size(); ++i)
    if (const std::function<void()> moved = watchers_[i].moved)
      moved();
}

void RecordNavigation::announceCaption(const QString &caption) {
  for (size_t i = 0; i < watchers_.size(); ++i)
    if (const std::function<void(const QString &)> show = watchers_[i].caption)
      show(caption);
}

void RecordNavigation::forget(const void *owner) {
  std::erase_if(watchers_, [owner](const Watcher &w) { return w.owner == owner; });
}

RecordNavigation &records() {
  // Never destroyed: windows released at exit still stop watching it.
  static auto *navigation = new RecordNavigation;
  return *navigation;
}

} // namespace app

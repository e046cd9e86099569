#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace app {

// The sample record on show, 1 to 3, and the moves between records, whichever
// record bar the user clicks. The patient window watches the moves and fills
// itself; the caption it then announces is what both record bars show.
class RecordNavigation {
public:
  struct Watcher {
    const void *owner;
    std::function<void()> moved;                  // after every move
    std::function<void(const QString &)> caption; // the record's caption
  };

  int current() const { return current_; }
  // A patient window that opens starts on the first record, moving nothing.
  void restart() { current_ = 1; }
  // First and Last move even onto the record on show; the others stop at the ends.
  void first() { moveTo(1); }
  void last() { moveTo(kRecords); }
  void next();
  void previous();
  void announceCaption(const QString &caption);

  void watch(Watcher w) { watchers_.push_back(std::move(w)); }
  void forget(const void *owner);

private:
  static constexpr int kRecords = 3;
  void moveTo(int record);
  int current_ = 1;
  std::vector<Watcher> watchers_;
};

RecordNavigation &records();

} // namespace app

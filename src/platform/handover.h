#pragma once
// What the UI thread and an audio thread hand each other without a lock:
// neither side ever waits for the other, allocates or frees here. Whatever
// needs memory is made and freed on the UI thread and only lent to the audio
// thread through these.
#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

#include "platform/realtime.h"

namespace platform {

// One object handed from one thread to the other, the newest winning: the
// sender gets back what the receiver never took, and frees it itself.
template <class T> class Mailbox {
public:
  // Leaves `item`; returns what was still waiting (the caller's again).
  T *put(T *item) CLINOVA_NONBLOCKING { return slot_.exchange(item, std::memory_order_acq_rel); }
  // What was left, or nullptr; it is the caller's from here on.
  T *take() CLINOVA_NONBLOCKING { return slot_.exchange(nullptr, std::memory_order_acq_rel); }
  bool empty() const CLINOVA_NONBLOCKING {
    return slot_.load(std::memory_order_acquire) == nullptr;
  }
  // The waiting object without taking it: only for the sender, which alone
  // frees what it takes back, so what it sees stays alive while it looks.
  const T *peek() const { return slot_.load(std::memory_order_acquire); }

private:
  std::atomic<T *> slot_{nullptr};
};

// A queue of fixed size for one producer thread and one consumer thread.
template <class T, std::size_t N> class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>);
  static_assert((N & (N - 1)) == 0, "a power of two");

public:
  // False when full: the item is not queued.
  bool push(const T &item) CLINOVA_NONBLOCKING {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == N)
      return false;
    items_[tail % N] = item;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }
  bool pop(T &item) CLINOVA_NONBLOCKING {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire))
      return false;
    item = items_[head % N];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

private:
  std::array<T, N> items_{};
  std::atomic<std::size_t> head_{0}, tail_{0};
};

// The latest of a value written by one thread and read by another (a triple
// buffer): the writer never waits for the reader, the reader always gets a
// whole value, and values written in between are skipped.
template <class T> class LatestValue {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  void write(const T &value) CLINOVA_NONBLOCKING {
    slots_[back_] = value;
    back_ = middle_.exchange(back_ | kNew, std::memory_order_acq_rel) & kIndex;
  }
  // False when nothing new was written since the last read.
  bool read(T &value) CLINOVA_NONBLOCKING {
    if ((middle_.load(std::memory_order_acquire) & kNew) == 0)
      return false;
    front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
    value = slots_[front_];
    return true;
  }

private:
  static constexpr unsigned kIndex = 3, kNew = 4;
  std::array<T, 3> slots_{};
  unsigned back_ = 0;               // the writer's
  std::atomic<unsigned> middle_{1}; // handed over, with kNew when unread
  unsigned front_ = 2;              // the reader's
};

} // namespace platform

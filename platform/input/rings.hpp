// The two fixed rings behind the event queue and the key buffer. Not thread-safe by themselves:
// the input state guards them with its mutex.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"

namespace platform::input {

// A ring of kEventSlots records. One slot always stays free, so it holds at most
// kEventSlots - 1 events; pushing onto a full ring drops the oldest.
class EventRing {
 public:
  void push(const EVENT& event) {
    const int next = (tail_ + 1) % kEventSlots;
    if (next == head_) head_ = (head_ + 1) % kEventSlots;
    slots_[tail_] = event;
    tail_ = next;
  }
  bool pop(EVENT& out) {
    if (head_ == tail_) return false;
    out = slots_[head_];
    head_ = (head_ + 1) % kEventSlots;
    return true;
  }
  int size() const { return (tail_ - head_ + kEventSlots) % kEventSlots; }
  void clear() { head_ = tail_ = 0; }

 private:
  std::array<EVENT, kEventSlots> slots_{};
  int head_ = 0;
  int tail_ = 0;
};

// One whole key per entry: one byte, or 255 and a letter for an extended key.
struct KeyEntry {
  char bytes[2] = {0, 0};
  std::uint8_t length = 0;
};

// A ring of kKeySlots entries holding at most kKeySlots - 1 keys; a full ring drops its oldest.
class KeyRing {
 public:
  void push(KeyEntry key) {
    const int next = (tail_ + 1) % kKeySlots;
    if (next == head_) head_ = (head_ + 1) % kKeySlots;
    slots_[tail_] = key;
    tail_ = next;
  }
  bool pop(KeyEntry& out) {
    if (head_ == tail_) return false;
    out = slots_[head_];
    head_ = (head_ + 1) % kKeySlots;
    return true;
  }
  int size() const { return (tail_ - head_ + kKeySlots) % kKeySlots; }
  void clear() { head_ = tail_ = 0; }

 private:
  std::array<KeyEntry, kKeySlots> slots_{};
  int head_ = 0;
  int tail_ = 0;
};

}  // namespace platform::input

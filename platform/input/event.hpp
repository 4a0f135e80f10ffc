// EVENT: the 20-byte record of the event queue, and the queue itself.
#pragma once
#include <cstdint>

namespace platform::input {

enum EventType : std::int32_t {
  EV_KEY_PRESSED = 1,
  EV_KEY_RELEASED = 2,
  EV_KEY_REPEATED = 3,
  EV_MOUSE_MOVED = 4,
  EV_BUTTON_PRESSED = 5,
  EV_BUTTON_RELEASED = 6,
  EV_DOUBLE_CLICK = 7,  // in place of the second press of a quick double click
  EV_WHEEL = 8,
  EV_MOUSE_ENTER = 9,
  EV_MOUSE_LEAVE = 10,
  EV_FOCUS_GAINED = 11,
  EV_FOCUS_LOST = 12,
  EV_CLOSE_BOX = 13,
  EV_WHEEL_HORIZONTAL = 14,
};

// Mouse buttons as the queue and the mouse query give them.
inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;
inline constexpr int kButtonMiddle = 4;

struct EVENT {
  std::int32_t TYPE;
  union {
    struct {
      std::int32_t SCANCODE;
      std::int32_t ASCII;
    };
    struct {
      std::int32_t X;
      std::int32_t Y;
      std::int32_t DX;
      std::int32_t DY;
    };
    std::int32_t BUTTON;
    std::int32_t Z;
    std::int32_t WORDS[4];
  };
};
static_assert(sizeof(EVENT) == 20, "an EVENT is 20 bytes");

// The queue is a ring of 128 slots holding at most 127 events; a full ring drops its oldest.
inline constexpr int kEventSlots = 128;

// Takes the oldest waiting event; false when none waits. Never blocks.
bool poll_event(EVENT& out);
int pending_events();

}  // namespace platform::input

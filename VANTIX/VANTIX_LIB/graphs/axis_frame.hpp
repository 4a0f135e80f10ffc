// What the two axes share: their colour, where an axis stands, and what they say in the message
// log when they cannot draw their ticks.
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "VANTIX/VANTIX_LIB/graphs/axis_ticks.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"

namespace vantix::graphs {

inline constexpr std::uint32_t kAxisColor = 0xFF000000u;

enum class Axis { X, Y };

inline std::string axis_message(Axis axis, TickStatus status) {
  const std::string name = axis == Axis::X ? "XAxis" : "YAxis";
  return status == TickStatus::Stopped ? name + ": tick spacing too small; ticks stopped."
                                       : name + ": illegal range or tick count; no ticks drawn.";
}

// Where across the data rectangle the axis stands, (offset - lo) / (hi - lo); nothing, said in
// the log, when the other axis's range gives no place.
inline std::optional<float> axis_place(Axis axis, float offset, float lo, float hi) {
  const float place = (offset - lo) / (hi - lo);
  if (std::isfinite(place)) return place;
  log_line(axis_message(axis, TickStatus::Unusable));
  return std::nullopt;
}

}  // namespace vantix::graphs

#pragma once
#include <cstddef>
#include <cstdint>

namespace GLYVEN {

// The built-in font: a complete GY image, loadable from memory.
inline constexpr std::size_t DEFAULT_FONT_0_SIZE = 15262;
extern const std::uint8_t DEFAULT_FONT_0[15262];

} // namespace GLYVEN

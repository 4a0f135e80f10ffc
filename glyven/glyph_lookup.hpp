// The glyph a code draws with: its own when the slot has one, else glyph 0.
#pragma once
#include <cstdint>

#include "glyven/records.hpp"

namespace GLYVEN::detail {

inline const GLYVEN_SEQUENCE& glyph_of(const GLYVEN_DATA& slot, std::uint16_t code) {
  return slot.USEDFLAG[code] == -1 ? slot.CHAR[code] : slot.CHAR[0];
}

}  // namespace GLYVEN::detail

// CUTSWAP: the one splice every edit of the line editor makes.
#include <algorithm>
#include <string>

#include "VANTIX/VANTIX_LIB/text/text.hpp"

std::string CUTSWAP(const std::string& TXT, std::int32_t IDX0, std::int32_t IDX1,
                    const std::string& NEWTXT) {
  const auto held = [&](std::int32_t n) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(TXT.size())));
  };
  return TXT.substr(0, held(IDX0)) + NEWTXT + TXT.substr(held(IDX1));
}

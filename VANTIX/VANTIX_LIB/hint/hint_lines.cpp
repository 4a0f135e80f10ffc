// The hint's lines: empty ones never count, so runs of line feeds give a single break.
#include <algorithm>

#include "VANTIX/VANTIX_LIB/hint/hint_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix::hint {

HintLines cut_lines(const std::string& prompt) {
  HintLines out;
  std::string line;
  auto end_line = [&] {
    out.widest = std::max<std::int32_t>(out.widest, FONT.STRINGWIDTH(line));
    out.lines.push_back(std::move(line));
    line.clear();
  };
  for (const char c : prompt) {
    if (out.lines.size() == kMaxLines) break;
    if (c == '\n') {
      if (!line.empty()) end_line();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) end_line();
  return out;
}

}  // namespace vantix::hint

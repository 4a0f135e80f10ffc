// PARSE_TEXT: the word wrap of multi-line simple text boxes.
#include <string>

#include "VANTIX/VANTIX.hpp"

namespace {

constexpr std::int32_t kLastLine = 12;  // 13 lines at most

}  // namespace

std::int32_t PARSE_TEXT(const std::string& TEXT, std::int32_t TLEN) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  for (std::int32_t i = 0; i <= kLastLine; ++i) TXT_SUBSTR[i].clear();
  std::int32_t LINECNT = 0;
  std::size_t p = 0;  // 0-based start of the next word
  for (;;) {
    const std::size_t s = TEXT.find(' ', p);
    const std::string word = TEXT.substr(p, s == std::string::npos ? std::string::npos : s - p);
    if (FONT.STRINGWIDTH(TXT_SUBSTR[LINECNT] + word) > TLEN) {
      LINECNT += 1;
      TXT_SUBSTR[LINECNT] = word + " ";
    } else {
      TXT_SUBSTR[LINECNT] += word + " ";
    }
    if (s == std::string::npos) break;
    p = s + 1;
    if (p >= TEXT.size() || LINECNT == kLastLine) break;
  }
  return LINECNT + 1;
}

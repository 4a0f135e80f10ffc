// PARSE_TEXT: the word wrap of multi-line simple text boxes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"

namespace {

constexpr std::int32_t kLastLine = 12;  // 13 lines at most
constexpr std::size_t kMeasuredCodes = 32767;  // the engine measures no more of a text

// The engine's width of a text is, in 16 bits that wrap, the advance of each character before
// the last plus the last one's own width, up to the first zero byte or the 32767th character;
// no character's share depends on its neighbours. So a line's width with one more word follows
// from a running sum over the line, and each character is measured once, not once per word
// after it. Both shares of a byte come from the engine itself: its width alone is its width
// as the last character, and a doubled byte adds its advance.
class LineWidth {
 public:
  // The width of the line followed by `word`, as the engine would measure it.
  std::uint16_t with(std::string_view word) {
    std::uint16_t sum = advances_;
    std::size_t count = count_;
    unsigned char last = last_;
    if (open_) {
      for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0 || count == kMeasuredCodes) break;
        sum = static_cast<std::uint16_t>(sum + advance(c));
        last = c;
        ++count;
      }
    }
    if (count == 0) return 0;
    return static_cast<std::uint16_t>(sum - advance(last) + width_alone(last));
  }

  void append(std::string_view text) {
    for (const char ch : text) {
      if (!open_) return;
      const auto c = static_cast<unsigned char>(ch);
      if (c == 0 || count_ == kMeasuredCodes) {
        open_ = false;
        return;
      }
      advances_ = static_cast<std::uint16_t>(advances_ + advance(c));
      last_ = c;
      ++count_;
    }
  }

  void clear() {
    advances_ = 0;
    count_ = 0;
    last_ = 0;
    open_ = true;
  }

 private:
  std::uint16_t width_alone(unsigned char c) {
    if (!known_[c]) learn(c);
    return alone_[c];
  }
  std::uint16_t advance(unsigned char c) {
    if (!known_[c]) learn(c);
    return advance_[c];
  }
  void learn(unsigned char c) {
    const char ch = static_cast<char>(c);
    alone_[c] = FONT.STRINGWIDTH(std::string(1, ch));
    advance_[c] = static_cast<std::uint16_t>(FONT.STRINGWIDTH(std::string(2, ch)) - alone_[c]);
    known_[c] = true;
  }

  std::uint16_t advances_ = 0;  // the advances of the characters measured so far
  std::size_t count_ = 0;       // how many those are
  unsigned char last_ = 0;
  bool open_ = true;            // no zero byte met and the limit not reached
  std::array<bool, 256> known_{};
  std::array<std::uint16_t, 256> alone_{};
  std::array<std::uint16_t, 256> advance_{};
};

}  // namespace

std::int32_t PARSE_TEXT(const std::string& TEXT, std::int32_t TLEN) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  for (std::int32_t i = 0; i <= kLastLine; ++i) TXT_SUBSTR[i].clear();
  // A font that cannot measure records its error here, even for an empty text.
  FONT.STRINGWIDTH(std::string(" "));
  LineWidth width;
  std::int32_t LINECNT = 0;
  std::size_t p = 0;  // 0-based start of the next word
  const std::string_view text(TEXT);
  for (;;) {
    const std::size_t s = text.find(' ', p);
    const std::string_view word = text.substr(p, s == std::string_view::npos ? s : s - p);
    if (width.with(word) > TLEN) {
      LINECNT += 1;
      width.clear();
      TXT_SUBSTR[LINECNT].assign(word);
    } else {
      TXT_SUBSTR[LINECNT].append(word);
    }
    TXT_SUBSTR[LINECNT] += ' ';
    width.append(word);
    width.append(" ");
    if (s == std::string_view::npos) break;
    p = s + 1;
    if (p >= text.size() || LINECNT == kLastLine) break;
  }
  return LINECNT + 1;
}

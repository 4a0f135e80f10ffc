/*
 * Both conversions walk their input once and build a new string. Decoding gathers one UTF-8
 * sequence, checks it, then keeps or drops it whole, so bad input shortens the result instead of
 * raising an error; encoding turns each byte into one or two.
 */
#include "platform/latin1.hpp"

namespace platform {

std::string utf8_to_latin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    unsigned code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, code = lead & 0x07u;
    } else {
      ++i;  // a stray continuation byte or an invalid lead
      continue;
    }
    std::size_t j = i + 1;
    for (; j <= i + extra; ++j) {
      if (j >= utf8.size()) break;
      const auto next = static_cast<unsigned char>(utf8[j]);
      if ((next & 0xC0u) != 0x80u) break;
      code = (code << 6) | (next & 0x3Fu);
    }
    // An overlong form (a short code in a long sequence) is malformed too.
    constexpr unsigned kShortest[] = {0, 0x80, 0x800, 0x10000};
    // E0 81 81 decodes to 0x41, below the 0x800 that a three-byte form must reach, so it is
    // dropped.
    const bool whole = j == i + 1 + extra && code >= kShortest[extra];
    // Resuming at the byte that broke the sequence keeps that byte: C3 41 still yields A.
    i = j;
    if (whole && code <= 0xFF) out.push_back(static_cast<char>(code));
  }
  return out;
}

std::string latin1_to_utf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() * 2);
  for (const char c : latin1) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      // 0xE9 becomes C3 A9.
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform

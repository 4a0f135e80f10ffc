// Text boxes: word wrap, the caret editor's helpers and the clipboard.
#pragma once
#include <cstdint>
#include <string>

// Wraps TEXT at spaces into TXT_SUBSTR, no line wider than TLEN pixels in the text-box font
// (which it leaves selected); each line ends in one space. Returns the number of lines, 1 to 13.
std::int32_t PARSE_TEXT(const std::string& TEXT, std::int32_t TLEN);

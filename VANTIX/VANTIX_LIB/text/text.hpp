// Text boxes: word wrap, the caret editor's helpers and the clipboard.
#pragma once
#include <cstdint>
#include <string>

// Wraps TEXT at spaces into TXT_SUBSTR, no line wider than TLEN pixels in the text-box font
// (which it leaves selected); each line ends in one space. Returns the number of lines, 1 to 13.
std::int32_t PARSE_TEXT(const std::string& TEXT, std::int32_t TLEN);

// The line editor's helpers. GET_CURSOR: the caret column, in pixels from the box's left edge,
// of the boundary before TEXT's last character, scrolling the current box's text (SLIDER_POS)
// to keep it in view; draws the box. CUTSWAP: the first IDX0 characters of TXT, then NEWTXT,
// then the characters after position IDX1 (counts outside the text are held to it).
std::int32_t GET_CURSOR(const std::string& TEXT);
std::string CUTSWAP(const std::string& TXT, std::int32_t IDX0, std::int32_t IDX1,
                    const std::string& NEWTXT);

// The clipboard. WRITECLIPBOARD puts TEXT (up to a zero byte) and a zero byte on the clipboard
// as format CPFORMAT; READCLIPBOARD gives the whole data block of a format ("" when there is
// none); CLEARCLIPBOARD empties it. HWND is the owner window, 0 for none.
void WRITECLIPBOARD(const std::string& TEXT, std::uint32_t CPFORMAT, std::uintptr_t HWND);
std::string READCLIPBOARD(std::uint32_t CPFORMAT, std::uintptr_t HWND);
void CLEARCLIPBOARD(std::uintptr_t HWND);

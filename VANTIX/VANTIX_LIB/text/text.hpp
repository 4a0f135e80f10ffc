// Text boxes: typing and the line editor, word wrap, the editor's helpers, the clipboard, the
// message log and the line-entry box.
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

// Typing into the simple text box ACTIVE_CTRL.INDX names, until Enter, Tab or a press outside.
void TEXTBOX_PROCESS();
// The line editor of the text box with caret ACTIVE_CTRL.INDX names: SELECT_TEXT places the
// caret under the pointer and drags a selection out from there; EDIT_TEXT edits until Esc,
// Enter, Tab or a press outside the box.
void SELECT_TEXT();
void EDIT_TEXT();

// Appends MYSTRING to the message log, the text-file box DEFAULT_TXTFILEBOX names, and shows
// the box scrolled to its end.
void BOX_PRINT(const std::string& MYSTRING);

// A box at (X, Y) that writes each line typed to the open file FN; an empty line closes it.
void TEXT_TO_FILE(std::int32_t X, std::int32_t Y, std::int32_t MAX_CHR, std::int32_t NUM_LINE,
                  std::int32_t FN, const std::string& TITLE);

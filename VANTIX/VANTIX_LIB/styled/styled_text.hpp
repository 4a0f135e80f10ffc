// Text in a font file named at the call, with inline bold, italic and symbol runs, and the
// loading of a chosen font into slot 1.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx/image.hpp"

// Draws TEXT at (X, Y) on TARGET (null: the screen) in the font file FONTNAME. "\B(...)",
// "\I(...)" and "\G(...)" draw a run in the file's bold or italic variant or in the symbol
// font of its size, "\\" is one backslash. ROTATION 0 runs the pieces to the right, any other
// value turns them a quarter turn, running upward. Slots 2 and 3 are borrowed for the call and
// hold the button and label fonts again when it returns.
void DRAWSTRING_GLYVEN(platform::gfx::IMAGE* TARGET, std::int32_t X, std::int32_t Y,
                       const std::string& TEXT, const std::string& FONTNAME,
                       std::uint32_t FORE_COLOR, std::uint32_t BACK_COLOR, std::int32_t ROTATION);
void DRAWSTRING_CUSTOM(platform::gfx::IMAGE* TARGET, std::int32_t X, std::int32_t Y,
                       const std::string& TEXT, const std::string& FONTNAME,
                       std::uint32_t FORE_COLOR, std::uint32_t BACK_COLOR, std::int32_t ROTATION);
// The same on the screen.
void DRAWSTRING_CUSTOM(std::int32_t X, std::int32_t Y, const std::string& TEXT,
                       const std::string& FONTNAME, std::uint32_t FORE_COLOR,
                       std::uint32_t BACK_COLOR, std::int32_t ROTATION);

// Loads FONTNAME from FONT_PATH, else from the current folder, into slot 1 and selects it:
// 0 when loaded, 1 (after a message box) when found in neither place.
std::uint8_t LOAD_FONT(const std::string& FONTNAME);

// Disabled: only warns, and gives 0.
std::uint8_t DRAWSTRINGROTATE(std::int32_t XPHYS, std::int32_t YPHYS, const char* TEXT,
                              void* MYFONT, std::int32_t FONTSIZE, std::int32_t ANGLE);

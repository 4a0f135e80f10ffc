// Start-up, the window and its panels, font slots, screen copies, and the program's own part.
//
// A program does not write main(). FONT, MYFONT and TEXTBOX::TEXT_PROPERTY are static objects,
// constructed in that order before main runs; the toolkit's main (library vantix_main) then
// runs the start-up block and calls the program's vantix::program_main(), whose result is the
// exit code.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantix {
// The program's own part; defined by each program.
int program_main();
}  // namespace vantix

// Loads the font file FONTNAME, found by its bare name or in FONT_PATH, into slot SLOTNO of
// FONT: 0 found, 1 not.
std::int32_t LOAD_GLYVEN(std::string_view FONTNAME, std::uint8_t SLOTNO);
// Opens the window titled TITLE in the panel layout PANELS (2: a work area below the menu bar;
// 3: and a button panel PWIDTH wide at the right, 0 for a fifth of the window; else the whole
// window).
void SETVIDEO(const std::string& TITLE, std::int32_t PANELS, std::int32_t PWIDTH);
// A button panel PWIDTH wide at the right of the work area.
void SETPANEL(std::int32_t PWIDTH);
// Clears the work area.
void CLRSCRN();
// The whole screen to video page 1 and back.
void SAVEVID();
void RESTVID();
// The work area to IMAGE_BUFFER and back.
void PROTECT();
void WIPE();
// A framed caption box at (X, Y), centred in the work area for a negative X.
void TITLEBAR(std::int32_t X, std::int32_t Y, const std::string& MSSG, std::uint32_t BCK_COLOR,
              std::uint32_t BRD_COLOR);
// Forgets what the last event concerned and drops the input that waits.
void CLEAR_ALL();
// Lets the control table and the process-wide images go; the program then ends itself.
void SHUTDOWN();

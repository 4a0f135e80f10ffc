// VANTIX: the toolkit's header. Records, tables, settings and enumerations, the routines a
// program calls, and the hooks a program may supply.
//
// A program does not write main(). FONT, MYFONT and TEXTBOX::TEXT_PROPERTY are static objects,
// constructed in that order before main runs; the toolkit's main (library vantix_main) then
// runs the start-up block and calls the program's vantix::program_main(), whose result is the
// exit code.
#pragma once
#include <cstdint>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/lists/lists.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"
#include "VANTIX/VANTIX_LIB/records/checked_table.hpp"
#include "VANTIX/VANTIX_LIB/records/control_records.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/records/state_records.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/sliders/sliders.hpp"
#include "VANTIX/VANTIX_LIB/styled/styled_text.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "glyven/GLYVEN.hpp"
#include "platform/input/event.hpp"

using platform::input::EVENT;

namespace vantix {
// The start-up block: fonts into slots 2 to 7, the tables, the interaction state and a
// desktop-sized window. The toolkit's main runs it before program_main().
void start_up();
// The program's own part; defined by each program.
int program_main();
// Reports, as a runtime failure at `where`, a use of the toolkit before start_up() ran: what
// happens when a program defines main itself.
void require_started(const std::source_location& where = std::source_location::current());
bool started();
}  // namespace vantix

// ---- start-up, window and panels
std::int32_t LOAD_GLYVEN(std::string_view FONTNAME, std::uint8_t SLOTNO);  // 0 found, 1 not
void SETVIDEO(const std::string& TITLE, std::int32_t PANELS, std::int32_t PWIDTH);
void SETPANEL(std::int32_t PWIDTH);
void CLRSCRN();
void SAVEVID();
void RESTVID();
void PROTECT();
void WIPE();
void TITLEBAR(std::int32_t X, std::int32_t Y, const std::string& MSSG, std::uint32_t BCK_COLOR,
              std::uint32_t BRD_COLOR);
void CLEAR_ALL();
void SHUTDOWN();

// ---- event pump
std::int32_t POLLEVENT();
void CLEAREVENTS();
void MOUSE_UPDATE();
void WAIT_ANY_KEY();

// ---- hooks: empty in the toolkit; a program replaces one by defining a routine of the same
// name (the toolkit's bodies are weak symbols).
void SERVE_SLIDER();
void PLOT_CURSOR2();
void GRAPH_POPUP();
void SETFONTS();
void GRAPH_AXIS_ZOOM();

// ---- hit testing, hover and enabling
std::int32_t WHICHCTRL();
std::int32_t GET_CTRL_INDX(const std::string& LBL);
void MOUSE_MOVE_PROCESS();
void HI_LIGHT(std::int32_t X, std::int32_t Y, std::int32_t WID, std::int32_t HGT, std::int8_t DIRN);
void DISABLE(const std::string& LABEL);
void ENABLE_CONTROLS();
void KILL_CTRL(const std::string& LBL);

// ---- hint box and line-entry box
// A tool-tip at screen pixel (X, Y), up until the pointer moves away, a key or five seconds.
void HINT(const std::string& PROMPT, std::int32_t X, std::int32_t Y);
// A box at (X, Y) that writes each line typed to the open file FN; an empty line closes it.
void TEXT_TO_FILE(std::int32_t X, std::int32_t Y, std::int32_t MAX_CHR, std::int32_t NUM_LINE,
                  std::int32_t FN, const std::string& TITLE);

// ---- control drawing
void BOX_3D(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H, std::uint32_t COLOR_MAIN,
            IMAGE* CTRLPTR);

// ---- message log
void BOX_PRINT(const std::string& MYSTRING);

// ---- message box
void ALERT(const std::string& PROMPT, const std::string& TITLE);
void ALERT(std::span<const std::string> PROMPT, const std::string& TITLE);

// ---- scroll bars
void DRAW_SCROLL();

// ---- tracking loops run by the pump
void MENU_PROCESS();
void LISTBOX_PROCESS();
void SLIDER_PROCESS();
void MOUSE_POPUP_PROCESS();
// typing into the simple text box ACTIVE_CTRL.INDX names
void TEXTBOX_PROCESS();
// the line editor of the text box with caret ACTIVE_CTRL.INDX names
void SELECT_TEXT();
void EDIT_TEXT();

// The toolkit's process-wide state: the two tables, the settings with their defaults, the
// images, the geometry, the colours and the interaction state. Defined in globals.cpp (FONT,
// MYFONT and TEXTBOX::TEXT_PROPERTY in process_objects.cpp).
#pragma once
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/records/checked_table.hpp"
#include "VANTIX/VANTIX_LIB/records/control_records.hpp"
#include "VANTIX/VANTIX_LIB/records/state_records.hpp"
#include "glyven/GLYVEN.hpp"

// ---- tables and counts
extern std::int32_t MAX_CTRL;                // 256: size of the control table at start-up
extern std::int32_t MAX_POPUP;               // 10: size of the pop-up table at start-up
extern vantix::Table<CONTROL> B;             // the control table
extern vantix::Table<FORM> POPUP;            // the pop-up table
extern std::int32_t NUM_CTRL_TOTAL;
extern std::int32_t NUM_POPUP_TOTAL;
extern std::int32_t NUM_POPUP_CTRL;          // controls made while a pop-up window is open
extern std::int32_t NUM_POPUP_TEMP_CTRL;     // a dialog's temporary controls
extern vantix::Table<void*> TEMP_FONT;       // one saved LABELFONT per control of the table
extern std::int32_t DEFAULT_TXTFILEBOX;

// ---- fonts and text
extern GLYVEN::INTERFACE FONT;
extern std::string FONT_PATH;                // folder tried after the bare name, with its separator
extern _MYFONT MYFONT;
extern std::int32_t BUTTONFONT_SIZE;
extern std::int32_t MENUFONT_SIZE;
extern std::int32_t MENUFONTSEL_SIZE;
extern std::int32_t TXTBOXFONT_SIZE;
extern IMAGE* MENUFONT;
extern IMAGE* MENUFONTSEL;
extern IMAGE* BUTTONFONT;
extern IMAGE* REDFONT;
extern IMAGE* TXTBOXFONT;
extern vantix::FixedArray<std::string, 33> TXT_SUBSTR;
namespace TEXTBOX {
extern _TEXT_PROPERTIES TEXT_PROPERTY;
extern _CURSOR_PROPERTIES CURSOR_PROPERTY;
extern vantix::FixedArray<std::int32_t, 256> TXT_SPACING_ADJUST;  // one entry per Latin-1 code
}  // namespace TEXTBOX
extern TXTBOX_PARAM TXTBOX;

// ---- menus
extern vantix::FixedArray<std::string, 11> MENU_TITLE;
extern std::int32_t MENU_BAR_HEIGHT;
extern std::int32_t MENUROWHEIGHT;

// ---- images
extern IMAGE* IMAGE_BUFFER;
extern IMAGE* IMAGE_MENUSAVE;
extern IMAGE* IMAGE_MENUMASK;
extern IMAGE* IMAGE_POPUP;
extern IMAGE* IMAGE_BLANK_CHECK;
extern IMAGE* IMAGE_TEMP;
extern IMAGE* IMAGE_RESTORE;

// ---- geometry
extern std::string WINTITLE;
extern std::int32_t WINPANEL;
extern std::int32_t SCREEN_WIDTH;
extern std::int32_t SCREEN_HEIGHT;
extern std::int32_t DXSMIN;
extern std::int32_t DXSMAX;
extern std::int32_t DYSMIN;
extern std::int32_t DYSMAX;
extern std::int32_t XSMIN;
extern std::int32_t XSMAX;
extern std::int32_t YSMIN;
extern std::int32_t YSMAX;

// ---- colours
extern std::uint32_t COLOR_FG;
extern std::uint32_t COLOR_SCRN;
extern std::uint32_t COLOR_BUTTON_AREA;
extern std::uint32_t COLOR_BUTTONTXT;
extern std::uint32_t COLOR_LABELTXT;
extern std::uint32_t COLOR_MENUINACTIVE;
extern std::uint32_t COLOR_MENUBAR;
extern std::uint32_t COLOR_MENUTXT;
extern std::uint32_t COLOR_MENUTXTINACTIVE;
extern std::uint32_t COLOR_MENU_FOCUS_TXT;
extern std::uint32_t COLOR_POPUP;
extern std::uint32_t COLOR_TXTBOXTXT;
extern std::uint32_t COLOR_BOX_ENABLED;
extern std::uint32_t COLOR_BOX_FOCUS;
extern std::uint32_t COLOR_BOX_CLICKED;
extern std::uint32_t COLOR_TRANSPARENT;
extern std::uint32_t COLOR_MENUACTIVEBCKGND;

// ---- metrics and timing
extern std::int32_t SCROLL_WIDTH;
extern std::int32_t SLIDERHEIGHT;
extern std::int32_t SLIDERWIDTH;
extern std::int32_t SLIDER_SLEEP;
extern std::int32_t SLEEPTIME;
extern std::int8_t POPUP_FADE;

// ---- files
extern std::string FILENAME;
extern std::string PATH;

// ---- interaction state
extern CURRENT_STATE ACTIVE_CTRL;
extern MOUSE_TYPE MOUSE_NOW;
extern MOUSE_TYPE MOUSE_PREV;

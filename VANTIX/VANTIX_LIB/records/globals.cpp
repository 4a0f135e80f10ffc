// Definitions of the process-wide state with the defaults it has before any code runs.
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

#include <algorithm>

#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/build_paths.hpp"

// These definitions give the toolkit one shared state that its drawing, scroll and slider code
// works on directly. Both tables are still empty here and the two maxima only hold sizes, so index
// checks go by B.size(), not MAX_CTRL. Counts start at zero and image pointers at null, which the
// release code takes as nothing to destroy.
std::int32_t MAX_CTRL = 256;
std::int32_t MAX_POPUP = 10;
vantix::Table<CONTROL> B;
vantix::Table<FORM> POPUP;
std::int32_t NUM_CTRL_TOTAL = 0;
std::int32_t NUM_POPUP_TOTAL = 0;
std::int32_t NUM_POPUP_CTRL = 0;
std::int32_t NUM_POPUP_TEMP_CTRL = 0;
vantix::Table<void*> TEMP_FONT;
std::int32_t DEFAULT_TXTFILEBOX = 0;

// Globals in other files may be constructed before this string, so their constructors cannot rely
// on it.
std::string FONT_PATH = vantix::build::kFontDir;
std::int32_t BUTTONFONT_SIZE = 14;
std::int32_t MENUFONT_SIZE = 14;
std::int32_t MENUFONTSEL_SIZE = 16;
std::int32_t TXTBOXFONT_SIZE = 16;
IMAGE* MENUFONT = nullptr;
IMAGE* MENUFONTSEL = nullptr;
IMAGE* BUTTONFONT = nullptr;
IMAGE* REDFONT = nullptr;
IMAGE* TXTBOXFONT = nullptr;
vantix::FixedArray<std::string, 33> TXT_SUBSTR;
namespace TEXTBOX {
_CURSOR_PROPERTIES CURSOR_PROPERTY;
vantix::FixedArray<std::int32_t, 256> TXT_SPACING_ADJUST;  // one entry per Latin-1 code
}  // namespace TEXTBOX
TXTBOX_PARAM TXTBOX;

vantix::FixedArray<std::string, 11> MENU_TITLE;
std::int32_t MENU_BAR_HEIGHT = 19;
std::int32_t MENUROWHEIGHT = 0;

IMAGE* IMAGE_BUFFER = nullptr;
IMAGE* IMAGE_MENUSAVE = nullptr;
IMAGE* IMAGE_MENUMASK = nullptr;
IMAGE* IMAGE_POPUP = nullptr;
IMAGE* IMAGE_BLANK_CHECK = nullptr;
IMAGE* IMAGE_TEMP = nullptr;
IMAGE* IMAGE_RESTORE = nullptr;

std::string WINTITLE;
std::int32_t WINPANEL = 0;
std::int32_t SCREEN_WIDTH = 0;
std::int32_t SCREEN_HEIGHT = 0;
// Both D ranges start with minimum 1 above maximum 0, so they are empty until set.
std::int32_t DXSMIN = 1;
std::int32_t DXSMAX = 0;
std::int32_t DYSMIN = 1;
std::int32_t DYSMAX = 0;
std::int32_t XSMIN = 0;
std::int32_t XSMAX = 0;
std::int32_t YSMIN = 0;
std::int32_t YSMAX = 0;

std::uint32_t COLOR_FG = 0xFFFFFFFFu;
std::uint32_t COLOR_SCRN = 0xFFF0F0F0u;
std::uint32_t COLOR_BUTTON_AREA = 0xFFC8C8C8u;
std::uint32_t COLOR_BUTTONTXT = 0xFF000000u;
std::uint32_t COLOR_LABELTXT = 0xFF000000u;
std::uint32_t COLOR_MENUINACTIVE = 0xFFECE9D8u;
std::uint32_t COLOR_MENUBAR = 0xFFECE9D8u;
std::uint32_t COLOR_MENUTXT = 0xFF000000u;
std::uint32_t COLOR_MENUTXTINACTIVE = 0xFF969696u;
std::uint32_t COLOR_MENU_FOCUS_TXT = 0xFFFFFFFFu;
std::uint32_t COLOR_POPUP = 0xFFE6E6E6u;
std::uint32_t COLOR_TXTBOXTXT = 0xFF000000u;
std::uint32_t COLOR_BOX_ENABLED = 0xFFFFFFFFu;
std::uint32_t COLOR_BOX_FOCUS = 0xFFF5F5F5u;
std::uint32_t COLOR_BOX_CLICKED = 0xFFFFE6FFu;
std::uint32_t COLOR_TRANSPARENT = 0x00FF00FFu;
std::uint32_t COLOR_MENUACTIVEBCKGND = 0xFF316AC5u;

std::int32_t SCROLL_WIDTH = 10;
// Side of the arrow buttons and thickness of the slider. With SLIDERWIDTH as the default thumb
// length, a slider 100 long leaves 100 - 2 x 17 - 9 = 57 pixels of travel.
std::int32_t SLIDERHEIGHT = 17;
std::int32_t SLIDERWIDTH = 9;
std::int32_t SLIDER_SLEEP = 100;
std::int32_t SLEEPTIME = 2;
std::int8_t POPUP_FADE = 0;

std::string FILENAME;
std::string PATH;

// ACTIVE_POPUP starts at 0, which CREATE_SCROLL takes as window 0; it reads -1 as no window open.
CURRENT_STATE ACTIVE_CTRL;
MOUSE_TYPE MOUSE_NOW;
MOUSE_TYPE MOUSE_PREV;

namespace vantix {

namespace pump {
std::int8_t POPUP_SELECT = 0;
std::int8_t SCROLL_SELECT = 0;
float SCROLL_POS_INIT = 0.0f;
std::int32_t X_LAST = 0;
std::int32_t Y_LAST = 0;
}  // namespace pump

// A negative count gives 0 and a count past the table gives the table's size: with 258 records,
// 300 becomes 258. While the table is empty the result is 0.
std::int32_t controls_in_use() { return std::clamp(NUM_CTRL_TOTAL, 0, B.size()); }

}  // namespace vantix

// The smaller records: interaction state, mouse, fonts of the control families, text-box
// settings, the caret, and the folder chooser's block.
#pragma once
#include <cstdint>
#include <string>

struct CURRENT_STATE {
  std::int32_t CTRL_TYPE = 0;
  std::int32_t INDX = 0;
  std::int32_t KEY = 0;
  std::int32_t ACTIVE_MENU = 0;
  std::int32_t MENU_SELECT = 0;
  std::int32_t ACTIVE_POPUP = 0;
  std::int32_t ACTIVE_TXTBOX = 0;
};

struct MOUSE_TYPE {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t W = 0;  // wheel
  std::int32_t B = 0;  // buttons: 1 left, 2 right, 4 middle
};

struct _MYFONT {
  _MYFONT();
  std::string BUTTON;
  std::string LABEL;
  std::string MENU;
  std::string POPUP;
  std::string TXTBOX;
  std::string TXTBOXCUR;
  std::uint8_t BUTTON_INDX;
  std::uint8_t LABEL_INDX;
  std::uint8_t MENU_INDX;
  std::uint8_t POPUP_INDX;
  std::uint8_t TXTBOX_INDX;
  std::uint8_t TXTBOXCUR_INDX;
};

namespace TEXTBOX {
struct _TEXT_PROPERTIES {
  _TEXT_PROPERTIES();
  std::int32_t MAXSTR;
  std::uint32_t FORE_COLOR;
  std::uint32_t FORE_SEL;
  std::uint32_t BACK_COLOR;
  std::uint32_t BACK_SEL;
};
}  // namespace TEXTBOX

struct _CURSOR_PROPERTIES {
  std::int32_t CURSOR_LOCATION = 0;  // 1-based; the caret stands before this character
  std::int32_t NUMBER_SELECTED = 0;
  std::int32_t FIRST_SELECTED = 0;   // 1-based
  std::int32_t CURSOR_POSITION = 0;  // caret x in pixels
};

struct TXTBOX_PARAM {
  std::int32_t BOARDER = 0;
  std::int32_t OFFSET = 0;
  float LINE_SPACING = 0.0f;
};

struct FOLDER_PROPS {
  const char* LPSZTITLE = nullptr;
  const char* LPSZINITIALFOLDER = nullptr;
  std::uint32_t ULFLAGS = 0;
};

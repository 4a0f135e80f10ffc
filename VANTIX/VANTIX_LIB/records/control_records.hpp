// CONTROL, one control of the control table, and FORM, one pop-up window of the pop-up table.
// Records live in their zero-filled tables; the fields keep their declared order.
#pragma once
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/records/checked_table.hpp"
#include "platform/gfx/image.hpp"

using platform::gfx::IMAGE;

struct CONTROL {
  std::int32_t INDEX = 0;      // own slot in the table, written by start-up
  std::int32_t CTRL_TYPE = 0;  // kind 0 to 14; 0 an empty record
  std::int32_t X1 = 0;         // rectangle before the offsets (window-relative for members)
  std::int32_t X2 = 0;
  std::int32_t Y1 = 0;
  std::int32_t Y2 = 0;         // 0 asks for an automatic height (list box, text box with caret)
  std::int32_t X_OFFSET = 0;   // added for drawing and hit testing
  std::int32_t Y_OFFSET = 0;
  std::string LABEL;           // caption, and the name the control is found by
  std::int32_t LABEL_FONTSIZE = 0;
  void* LABELFONT = nullptr;
  void* LABELFONTSEL = nullptr;
  std::int32_t LABEL_LEN = 0;  // caption width as measured by the creator; -1: no caption
  std::uint32_t COLOR = 0;
  std::string TXTSTR;
  std::int8_t CHECKSTATE = 0;
  std::int8_t V_SCROLL_ENABLE = 0;
  std::int8_t V_SCROLL_ACTIVE = 0;
  float V_SCROLL_POS = 0.0f;   // 0.0 top to 1.0 end
  std::int32_t V_SCROLL_LEN = 0;
  std::int32_t SCROLL_HND = 0; // box: its bar (0 none); bar: its owner
  std::int8_t SLIDER_CLICK = 0;
  std::int32_t SLIDER_POS = 0;
  float SLIDER_INCR = 0.0f;
  float SLIDER_MIN = 0.0f;
  float SLIDER_MAX = 0.0f;
  float SLIDER_VALUE = 0.0f;
  std::int32_t STATE = 0;
  IMAGE* MENU_IMAGE = nullptr;
  std::int32_t SUB_MENU_NUM = 0;
  vantix::FixedArray<std::int8_t, 17> SUB_MENU_STATE;
  vantix::FixedArray<std::string, 17> SUB_MENU_LABEL;

  // Paints the control from scratch by kind and state, into CTRLPTR or (null) the screen.
  std::int32_t DRAW_CONTROL(IMAGE* CTRLPTR);
};

struct FORM {
  std::int32_t X1 = 0;
  std::int32_t X2 = 0;
  std::int32_t Y1 = 0;
  std::int32_t Y2 = 0;
  std::int32_t X_OFFSET = 0;  // displacement accumulated by dragging
  std::int32_t Y_OFFSET = 0;
  std::uint32_t COLOR = 0;
  std::string TITLE;
  std::string EXIT_BUTTON_MSSG;
  std::int8_t TEMP_FLG = 0;
  std::int32_t NUM_CTRL = 0;
  vantix::FixedArray<std::int32_t, 64> CTRL_INDX;
};

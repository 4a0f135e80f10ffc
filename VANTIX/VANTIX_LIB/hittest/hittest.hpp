// Hit testing, hover and enabling: which control lies under the pointer or bears a caption,
// the hover looks, greying controls out and back, and removing one.
#pragma once
#include <cstdint>
#include <string>

// The topmost control under MOUSE_NOW, border excluded and neither disabled nor hidden; -1
// for none.
std::int32_t WHICHCTRL();
// The last control captioned LBL; -1 for none.
std::int32_t GET_CTRL_INDX(const std::string& LBL);
// The hover tracking of a pointer move outside a drag.
void MOUSE_MOVE_PROCESS();
// Inverts the screen rectangle (X, Y)-(X + WID, Y + HGT); a second call with DIRN 0 gives it
// back.
void HI_LIGHT(std::int32_t X, std::int32_t Y, std::int32_t WID, std::int32_t HGT, std::int8_t DIRN);
// Greys out every control but the ones captioned LABEL; ENABLE_CONTROLS enables them all again.
void DISABLE(const std::string& LABEL);
void ENABLE_CONTROLS();
// Removes the first control captioned LBL.
void KILL_CTRL(const std::string& LBL);

// Control drawing: the sunken box that frames boxes and work areas. Each control draws itself
// with CONTROL::DRAW_CONTROL.
#pragma once
#include <cstdint>

#include "platform/gfx/image.hpp"

// The sunken box at (X, Y), W + 1 by H + 1 pixels filled with COLOR_MAIN, on CTRLPTR (null:
// the screen).
void BOX_3D(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H,
            std::uint32_t COLOR_MAIN, platform::gfx::IMAGE* CTRLPTR);

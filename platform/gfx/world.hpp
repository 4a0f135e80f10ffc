// World coordinates as unrounded view-relative pixels, for the core's own mapping.
#pragma once

namespace platform::gfx {

double world_to_view_exact_x(double wx);
double world_to_view_exact_y(double wy);

}  // namespace platform::gfx

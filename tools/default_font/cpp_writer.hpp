// Writes the built-in font's image as the C++ source file that the engine compiles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace default_font {

std::string image_as_cpp(const std::vector<std::uint8_t>& image);

}  // namespace default_font

// The hint box.
#pragma once
#include <cstdint>
#include <string>

// A tool-tip at screen pixel (X, Y), up until the pointer moves away, a key or five seconds.
void HINT(const std::string& PROMPT, std::int32_t X, std::int32_t Y);

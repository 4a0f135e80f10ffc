// Drawing the chooser from its layout and state.
#pragma once
#include <string>

#include "platform/desk/chooser.hpp"

namespace platform::desk {

enum class HeldButton { None, Ok, Cancel };

// Paints the whole chooser on the screen in screen pixels (the caller has reset the view).
void draw_chooser(const ChooserLayout& layout, const ChooserModel& model, const std::string& caption,
                  const std::string& heading, HeldButton held);

// The text of a list row: folders end in "/".
std::string row_text(const Entry& entry);

}  // namespace platform::desk

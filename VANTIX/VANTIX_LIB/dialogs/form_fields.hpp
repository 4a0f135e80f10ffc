// The data-entry form's fields: how many a list of names gives, and where Tab goes next.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantix::dialogs {

// One field per name up to the last non-empty one; empty names before it still count.
std::int32_t field_count(std::span<const std::string> names);

// The field after control `current` in the form's `fields` (the first after the last), or -1
// when `current` is not one of them.
std::int32_t next_field(const std::vector<std::int32_t>& fields, std::int32_t current);

}  // namespace vantix::dialogs

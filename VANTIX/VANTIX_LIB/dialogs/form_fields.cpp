// Counting the form's fields and walking them.
#include "VANTIX/VANTIX_LIB/dialogs/form_fields.hpp"

#include <algorithm>

namespace vantix::dialogs {

// Counts form fields by the position of the last non-empty name, and steps cyclically through
// control indices.
std::int32_t field_count(std::span<const std::string> names) {
  std::int32_t n = 0;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) n = static_cast<std::int32_t>(i) + 1;
  // {"A", "", "C", ""} gives 3.
  return n;
}

std::int32_t next_field(const std::vector<std::int32_t>& fields, std::int32_t current) {
  const auto at = std::find(fields.begin(), fields.end(), current);
  if (at == fields.end()) return -1;
  // In {4, 5, 6}, 5 leads to 6 and 6 wraps to 4.
  return at + 1 == fields.end() ? fields.front() : *(at + 1);
}

}  // namespace vantix::dialogs

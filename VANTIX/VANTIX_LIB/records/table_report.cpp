// The report of an index that falls outside its table.
#include <string>

#include "VANTIX/VANTIX_LIB/records/checked_table.hpp"
#include "VANTIX/VANTIX_LIB/records/started.hpp"
#include "platform/failure.hpp"

namespace vantix {

void report_bad_index(std::int64_t index, std::int64_t size, const std::source_location& where) {
  // Before the start-up block the tables are empty: that is the fault to name.
  if (!started()) {
    require_started(where);
    return;
  }
  platform::fail(platform::FailureKind::IndexRange,
                 "index " + std::to_string(index) + " outside 0 to " + std::to_string(size - 1),
                 where);
}

}  // namespace vantix

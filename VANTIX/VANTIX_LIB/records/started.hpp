// Whether the start-up block has run: before it, the tables are empty and the window closed.
#pragma once
#include <source_location>

namespace vantix {

bool started();
// Called by the start-up block as it begins.
void mark_started();
// Reports, as a runtime failure at `where`, a use of the toolkit before the start-up block ran:
// what happens when a program defines main itself.
void require_started(const std::source_location& where = std::source_location::current());

}  // namespace vantix

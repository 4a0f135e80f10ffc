// The event pump: the program's loop calls POLLEVENT and dispatches on the code it returns.
#pragma once
#include <cstdint>

// At most one event from the queue and the toolkit's behaviour for it: hover, the press and
// release of controls, the tracking loops, drags, keys and the close box. The code says what
// the program has to handle (POLL_NONE when nothing).
std::int32_t POLLEVENT();

// Writes an empty line and "Hit any key to continue" in the message log, waits for a key and
// empties the key buffer.
void WAIT_ANY_KEY();

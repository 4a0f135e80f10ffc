// TEXTBOX_PROCESS: typing into a simple text box. Minimal form: the edit ends at once.
#include "VANTIX/VANTIX.hpp"

void TEXTBOX_PROCESS() {}

// EDIT_TEXT: the line editor of a text box with caret. Minimal form: the edit ends at once.
#include "VANTIX/VANTIX.hpp"

void EDIT_TEXT() {}

// SELECT_TEXT: placing the caret and selecting in a text box with caret. Minimal form: does nothing yet.
#include "VANTIX/VANTIX.hpp"

void SELECT_TEXT() {}

// A program that defines main itself, as a reader of the toolkit's routines might write it.
// It links, but the toolkit's own main (and so its start-up block) never runs.
#include "VANTIX/VANTIX.hpp"

int main() {
  SCREEN_WIDTH = 300;
  SCREEN_HEIGHT = 200;
  SETVIDEO("Own main", 0, 0);
  B[0].LABEL = "First";
  return 0;
}

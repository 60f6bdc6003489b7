// startup_bare_window [--seconds S]
//
// The yardstick for the game's start-up: the least an SDL program does to show a window,
// made as the game makes its own. It clears and presents, says so on stderr, then keeps
// presenting for S seconds, so that its peak memory can be set beside a window run of the
// same length.
#include "bare_program.h"

int main(int argc, char** argv) {
  BareDrawing nothing;
  return runBareProgram("startup_bare_window", argc, argv, nothing);
}

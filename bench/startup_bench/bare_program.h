#pragma once
// What the bare SDL programs startup_bench sets beside the game share: the window as the
// game makes its own (same size, flags, renderer and vsync), cleared and presented every
// frame for --seconds S (0: one frame), the first present reported on stderr as the game's
// verbose log does, so that the bench times both alike.
#include <SDL.h>

// What a bare program draws after the clear. The renderer owns whatever textures it makes
// and frees them with itself.
class BareDrawing {
 public:
  virtual ~BareDrawing() = default;
  // Once, before the first frame; false (with SDL_GetError) stops the program.
  virtual bool prepare(SDL_Renderer*) { return true; }
  virtual void draw(SDL_Renderer*) const {}
};

// Runs the program named `name` (for its messages) with the command line's --seconds S.
// With --frames N (and --no-vsync, --size WxH) it instead times N frames and prints the
// process's CPU milliseconds per frame: render_bench's plain yardstick, in a process of its own.
int runBareProgram(const char* name, int argc, char** argv, BareDrawing& drawing);

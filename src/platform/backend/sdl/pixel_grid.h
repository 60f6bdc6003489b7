#pragma once
// A sprite drawn at exactly the size of its pixels is put on whole pixels and sampled
// nearest: each of its pixels lands on one of the picture's, as sharp as it was made and
// cheaper to draw. Anything scaled (a tween, a screen of another density) is filtered.
#include <SDL.h>

namespace engine::sdl {

struct GridPlacement {
  SDL_FRect dst;
  bool pixelForPixel = false;
};

GridPlacement onPixelGrid(const SDL_FRect& dst, const SDL_Rect& src);

}  // namespace engine::sdl

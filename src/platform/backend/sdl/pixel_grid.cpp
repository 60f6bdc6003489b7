#include "platform/backend/sdl/pixel_grid.h"

#include <cmath>

namespace engine::sdl {

GridPlacement onPixelGrid(const SDL_FRect& dst, const SDL_Rect& src) {
  // Far less than a pixel over the whole sprite: what float rounding leaves of scale 1.
  constexpr float kSlack = 1.0f / 64;
  if (std::fabs(dst.w - src.w) > kSlack || std::fabs(dst.h - src.h) > kSlack) return {dst, false};
  // Rounded, not cut: a centre half a pixel off either way moves the sprite by at most half.
  return {{std::round(dst.x), std::round(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)}, true};
}

}  // namespace engine::sdl

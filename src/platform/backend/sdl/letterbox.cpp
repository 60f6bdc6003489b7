/*
 * Fits the fixed picture into a target at the largest scale that shows all of it, and maps target
 * points back through that box.
 */
#include "platform/backend/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox fitLetterbox(float targetW, float targetH) {
  Letterbox box;
  if (targetW <= 0 || targetH <= 0) {
    box.w = box.h = box.scale = 0;
    return box;
  }
  // The tighter side decides: 1600 x 1200 gives min(1.25, 1.667) = 1.25, so a 1600 x 900 picture
  // with 150 above and below.
  box.scale = std::min(targetW / kVirtualWidth, targetH / kVirtualHeight);
  // Whole pixels keep the picture's edges sharp and the bars symmetric to a pixel.
  box.w = std::round(kVirtualWidth * box.scale);
  box.h = std::round(kVirtualHeight * box.scale);
  box.x = std::floor((targetW - box.w) / 2);
  box.y = std::floor((targetH - box.h) / 2);
  return box;
}

bool targetToVirtual(const Letterbox& box, float tx, float ty, float& vx, float& vy) {
  if (box.w <= 0 || box.h <= 0) return false;
  const float px = (tx - box.x) / box.w * kVirtualWidth;
  const float py = (ty - box.y) / box.h * kVirtualHeight;
  if (px < 0 || py < 0 || px >= kVirtualWidth || py >= kVirtualHeight) return false;
  vx = px;
  vy = py;
  return true;
}

}  // namespace engine::sdl

#include "platform/backend/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// The largest box of `virtualW` x 720 virtual pixels inside the given rectangle, centred.
Letterbox fitBox(float x, float y, float w, float h, float virtualW) {
  Letterbox box;
  box.scale = std::min(w / virtualW, h / kVirtualHeight);
  // Whole pixels keep the picture's edges sharp and the bars symmetric to a pixel.
  box.w = std::round(virtualW * box.scale);
  box.h = std::round(kVirtualHeight * box.scale);
  box.x = x + std::floor((w - box.w) / 2);
  box.y = y + std::floor((h - box.h) / 2);
  return box;
}

}  // namespace

PictureLayout fitPicture(float targetW, float targetH, const SafeInsets& safe) {
  PictureLayout layout;
  if (targetW <= 0 || targetH <= 0) {
    layout.picture.w = layout.picture.h = layout.picture.scale = 0;
    layout.ui = layout.picture;
    return layout;
  }
  // As wide as the target between 16:9 and 21:9; at 16:9 and narrower exactly today's box.
  const float pictureVirtualW = std::clamp(targetW / targetH * kVirtualHeight, kVirtualWidth, kWidestVirtualWidth);
  layout.picture = fitBox(0, 0, targetW, targetH, pictureVirtualW);
  const Letterbox& p = layout.picture;
  // The UI stays on the picture, clear of the insets.
  const float left = std::max(p.x, safe.left), top = std::max(p.y, safe.top);
  const float right = std::min(p.x + p.w, targetW - safe.right), bottom = std::min(p.y + p.h, targetH - safe.bottom);
  if (right <= left || bottom <= top) {
    layout.ui = fitBox(p.x, p.y, p.w, p.h, kVirtualWidth);  // insets that leave nothing are not believed
  } else {
    layout.ui = fitBox(left, top, right - left, bottom - top, kVirtualWidth);
  }
  return layout;
}

bool targetToVirtual(const PictureLayout& layout, float tx, float ty, float& vx, float& vy) {
  const Letterbox& p = layout.picture;
  if (p.w <= 0 || p.h <= 0) return false;
  if (tx < p.x || ty < p.y || tx >= p.x + p.w || ty >= p.y + p.h) return false;
  targetToVirtualOnEdge(layout, tx, ty, vx, vy);
  return true;
}

void targetToVirtualOnEdge(const PictureLayout& layout, float tx, float ty, float& vx, float& vy) {
  const Letterbox& p = layout.picture;
  const Letterbox& ui = layout.ui;
  if (ui.w <= 0 || ui.h <= 0) {
    vx = vy = 0;
    return;
  }
  tx = std::clamp(tx, p.x, p.x + p.w);
  ty = std::clamp(ty, p.y, p.y + p.h);
  vx = (tx - ui.x) / ui.w * kVirtualWidth;
  vy = (ty - ui.y) / ui.h * kVirtualHeight;
}

}  // namespace engine::sdl

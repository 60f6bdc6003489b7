#include "platform/backend/sdl/shown_picture.h"

#include <algorithm>

namespace engine::sdl {
namespace {

bool veiled(const RenderList& list, const ShownPicture::Veils& veils) {
  return std::any_of(list.uiSprites.begin(), list.uiSprites.end(), veils) ||
         std::any_of(list.overlaySprites.begin(), list.overlaySprites.end(), veils);
}

}  // namespace

bool ShownPicture::differs(RenderList& next, const Veils& veils) const {
  if (!known_) return true;
  if (next.sceneFile == shown_.sceneFile && veiled(next, veils) && veiled(shown_, veils)) {
    // Assigned in place: the vectors keep their room, so a frame allocates nothing.
    next.worldSprites = shown_.worldSprites;
    next.worldTexts = shown_.worldTexts;
    next.lights = shown_.lights;
    next.cameraX = shown_.cameraX;
    next.cameraY = shown_.cameraY;
    next.cameraHalfHeight = shown_.cameraHalfHeight;
  }
  return !(next == shown_);
}

void ShownPicture::shown(const RenderList& list) {
  shown_ = list;
  known_ = true;
}

}  // namespace engine::sdl

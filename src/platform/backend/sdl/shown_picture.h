#pragma once
// What the screen shows now, so that a frame that would draw the same picture again is not
// drawn at all: a still menu then costs the battery almost nothing.
#include <functional>

#include "platform/backend/render_list.h"

namespace engine::sdl {

class ShownPicture {
 public:
  // Whether a sprite is a see-through veil over the whole picture (the dim under a panel).
  using Veils = std::function<bool(const DrawSprite&)>;

  // Whether `next` would draw anything the shown picture does not. While a veil stands in
  // both, the world under it (its sprites, texts and lights, and the camera) is taken from
  // the shown picture into `next`: the room's lamps and idle animations pause under a
  // paused or result panel rather than cost a full frame each time they move.
  bool differs(RenderList& next, const Veils& veils) const;
  void shown(const RenderList& list);
  // The screen no longer holds it (exposed, resized, art or fonts arrived).
  void forget() { known_ = false; }

 private:
  RenderList shown_;
  bool known_ = false;
};

}  // namespace engine::sdl

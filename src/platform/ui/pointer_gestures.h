#pragma once
// Tells taps from drags. A press outside every scrolling panel is a tap at once, as taps
// always were. A press on a panel's content waits: once the pointer travels further than
// a finger's slop the press drags the panel and will tap nothing; released before that,
// it taps where it was pressed. A press on a panel that is still gliding only stops it.
#include <functional>
#include <optional>
#include <vector>

#include "platform/backend/render_list.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Scene;

class PointerGestures {
 public:
  // About the 8 dp a phone allows a finger before a touch counts as moving.
  static constexpr float kSlop = 14;  // virtual pixels

  // A drag that ended, for recordings.
  struct Stroke {
    Vec2 from, to;  // virtual pixels
    long long pressFrame = 0;
  };

  // `pickUi` gives the front-most UI collider's entity at a point in UI units.
  explicit PointerGestures(std::function<EntityRef(Vec2)> pickUi) : pickUi_(std::move(pickUi)) {}

  // Feeds one event of a frame; the taps it makes go to `taps`.
  void feed(const PointerEvent& ev, Scene& scene, double now, long long frame, std::vector<PointerTap>& taps);
  // The drag released in this frame, if any.
  const std::optional<Stroke>& ended() const { return ended_; }
  void newFrame() { ended_.reset(); }

 private:
  struct Gesture {
    long long id;
    Vec2 start;
    long long pressFrame;
    EntityRef panel;     // none: the press tapped already, the rest of it means nothing
    bool dragging = false;
    bool stopper = false;  // it stopped a glide; it taps nothing
  };
  EntityRef panelAt(Scene& scene, Vec2 ui) const;

  std::function<EntityRef(Vec2)> pickUi_;
  std::vector<Gesture> live_;
  std::optional<Stroke> ended_;
};

}  // namespace engine

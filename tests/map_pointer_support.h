#pragma once
// A live pointer as a window reports it, frame by frame, for tests of drags and taps.
#include "app/session.h"

namespace mapfix {

inline constexpr const char* kFixtures = HOSPITAL_TEST_DATA_DIR "/map_fixtures";

inline void pointerFrame(Session& s, engine::PointerEvent::Phase phase, engine::Vec2 at) {
  engine::InputBatch b;
  b.pointer.push_back({phase, 7, at.x, at.y});
  s.frame(b);
}

// Pressed at `from` (virtual pixels), moved evenly to `to` over `frames` frames, held still
// `hold` frames, then released there unless `release` is false.
inline void stroke(Session& s, engine::Vec2 from, engine::Vec2 to, int frames, int hold = 0, bool release = true) {
  using Phase = engine::PointerEvent::Phase;
  pointerFrame(s, Phase::Press, from);
  for (int i = 1; i <= frames; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(frames);
    pointerFrame(s, Phase::Move, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
  }
  s.runFrames(hold);
  if (release) pointerFrame(s, Phase::Release, to);
}

// Where a finger touches to hit the entity, in virtual pixels.
inline engine::Vec2 spotOf(Session& s, const std::string& name) { return *s.engine().tapPointOf(*s.entity(name)); }

}  // namespace mapfix

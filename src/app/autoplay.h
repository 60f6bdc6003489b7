#pragma once
// A player made of code, for balance reports and end-to-end checks. It looks only at what a
// player sees (who waits where, the need bubbles, the nurse and her slots, the doors) and
// acts only by tapping, at most one tap every kMinTapGap seconds.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

class Autoplayer {
 public:
  static constexpr int kMinTapFrames = 15;  // 0.25 s

  // Where to tap in this frame (virtual pixels), if anywhere.
  std::optional<engine::Vec2> decide(engine::Engine& eng);

 private:
  struct Seen;
  std::optional<engine::EntityRef> chooseTarget(engine::Engine& eng, const Seen& seen);
  std::optional<engine::Vec2> tapOn(engine::Engine& eng, engine::EntityRef target);

  long long lastTap_ = -1000;
  engine::EntityRef selected_;       // the patient tapped last, to be sent to...
  engine::EntityRef destination_;    // ...this station with the next tap
  std::map<std::string, long long> claimedUntil_;   // stations a patient was just sent to
  // Where each character stood last frame, by handle: a new patient never inherits the
  // place of one that left.
  std::map<engine::EntityRef, engine::Vec3> lastPositions_;
};

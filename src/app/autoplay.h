#pragma once
// A player made of code, for balance reports and end-to-end checks. It looks only at what a
// player sees (who waits where, the need bubbles, the nurse and her slots, the doors) and
// acts only by tapping, at the pace it is given.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

// How fast the player's hands and eyes are, in frames.
struct AutoplayPace {
  const char* name;
  int tapGapFrames;    // the least time between two taps
  int reactionFrames;  // how long something new must have been on screen before it is acted on
};

class Autoplayer {
 public:
  // Sees everything at once and taps every 0.25 s.
  static constexpr AutoplayPace kExpert{"expert", 15, 0};
  // A relaxed player: a tap every 0.7 s at most, half a second to notice what changed.
  static constexpr AutoplayPace kCasual{"casual", 42, 30};
  // The pace of that name; none for a name that is neither.
  static std::optional<AutoplayPace> paceNamed(const std::string& name);

  explicit Autoplayer(AutoplayPace pace = kExpert) : pace_(pace) {}

  // Where to tap in this frame (virtual pixels), if anywhere.
  std::optional<engine::Vec2> decide(engine::Engine& eng);

 private:
  struct Seen;
  std::optional<engine::EntityRef> chooseTarget(engine::Engine& eng, const Seen& seen);
  std::optional<engine::Vec2> tapOn(engine::Engine& eng, engine::EntityRef target);
  // True once what `look` describes has stayed the same for the reaction time.
  bool noticed(engine::EntityRef who, const std::string& look, long long now, std::map<engine::EntityRef, std::pair<std::string, long long>>& looks);

  AutoplayPace pace_;
  long long lastTap_ = -1000;
  engine::EntityRef selected_;       // the patient tapped last, to be sent to...
  engine::EntityRef destination_;    // ...this station with the next tap
  std::map<std::string, long long> claimedUntil_;   // stations a patient was just sent to
  // Where each character stood last frame, by handle: a new patient never inherits the
  // place of one that left.
  std::map<engine::EntityRef, engine::Vec3> lastPositions_;
  // What each character looked like, and since which frame.
  std::map<engine::EntityRef, std::pair<std::string, long long>> looks_;
};

#pragma once
// A short sideways wobble of one entity's position, the map's answer to a tap on a locked
// mission: it dies away and leaves the entity exactly where it stood, even when a second tap
// starts it again halfway.
#include "platform/platform.h"

class RefusalShake {
 public:
  static constexpr float kSeconds = 0.4f;
  static constexpr float kReach = 14;  // virtual pixels at the start, fading to none
  static constexpr float kSwings = 4;  // full swings over the shake

  void start(engine::EntityRef who, double now);
  void update(double now);

 private:
  engine::EntityRef who_;
  float restX_ = 0;
  double startedAt_ = 0;
};

#pragma once
// The goal at a mission's start: a band under the top bar gives the target and the clock, and
// names any kind of station this mission is the first to need, for `seconds`; then it slides
// up out of the way. It never pauses the clock and holds no collider, so every tap goes to
// what lies under it. Missions 2 onwards: the first day explains itself.
#include "platform/platform.h"

class GoalBanner : public engine::ScriptOf<GoalBanner> {
 public:
  static constexpr const char* kTypeName = "GoalBanner";
  static void declare(engine::ScriptDecl<GoalBanner>& d);

  engine::Ref<engine::TextLabel> goal, station;
  engine::EntityRef band;    // the picture behind the lines, made shorter for one line
  float seconds = 2.5f;      // standing still under the top bar
  float slideSeconds = 0.4f;
  float slideBy = 260;       // virtual pixels up, off the picture

  void start() override;
  void update() override;

 private:
  double shownAt_ = -1;
  float restY_ = 0;
};

#pragma once
// The failure panel: its buttons retry the mission, open the map, restart it from the
// watch-video offer or go to the menu. The offer of extra time is made only while a rewarded
// advert can be shown, and keeps its word: the mission restarts with the extra seconds only
// once the advert was watched to its end.
#include <string>

#include "mission/mission_state.h"
#include "platform/platform.h"

class fail : public engine::ScriptOf<fail> {
 public:
  static constexpr const char* kTypeName = "fail";
  static void declare(engine::ScriptDecl<fail>& d);

  std::string currentScene;  // the name of the mission scene that was running at start
  float noteSeconds = 2.5f;  // how long the note of an advert closed early stays
  // Times the player left a failure panel by retry or the map in this run.
  static inline int& FailCount = missionState().failures;

  void start() override;
  void update() override;

  void retry();
  void levelpage();
  void WatchVedio();
  void GotoHome();

 private:
  void restartWithExtraTime();
  void sayClosedEarly();

  // The offer's button and its "+N" label, and the note in their place after an advert
  // closed early; none of them when the mission offers no extra time.
  engine::EntityRef watchButton_, extraTime_, note_;
  double noteUntil_ = 0;
};

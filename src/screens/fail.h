#pragma once
// The failure panel: its buttons retry the mission, open the map, restart it from the
// watch-video offer or go to the menu.
#include <string>

#include "mission/mission_state.h"
#include "platform/platform.h"

class fail : public engine::ScriptOf<fail> {
 public:
  static constexpr const char* kTypeName = "fail";
  static void declare(engine::ScriptDecl<fail>& d);

  std::string currentScene;  // the name of the mission scene that was running at start
  // Times the player left a failure panel by retry or the map in this run.
  static inline int& FailCount = missionState().failures;

  void start() override { currentScene = engine::game().activeSceneName(); }

  void retry();
  void levelpage();
  void WatchVedio();
  void GotoHome();
};

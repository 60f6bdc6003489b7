#pragma once
// The splash scene's component: five seconds of game time after the splash starts, it
// opens the menu. Its flag, kept with the run's state, belongs to the resume adverts: true
// means that the next return to the game may show one.
#include "mission/mission_state.h"
#include "platform/platform.h"

class SplashScreen : public engine::ScriptOf<SplashScreen> {
 public:
  static constexpr const char* kTypeName = "SplashScreen";
  static void declare(engine::ScriptDecl<SplashScreen>&) {}

  static inline bool& appInBackground = missionState().backgroundAdvertDue;

  static constexpr double kSeconds = 5;

  void start() override;

 private:
  engine::Task openMenu();
};

#pragma once
// The paused flag of the running mission and the pause panel: the HUD's pause button opens
// it, and it offers resume, restart and home. Going to the background opens it too, by the
// pause button's own rule.
#include <string>

#include "mission/mission_state.h"
#include "platform/platform.h"

class pause : public engine::ScriptOf<class pause> {  // "class": unistd.h has a pause()
 public:
  static constexpr const char* kTypeName = "pause";
  static void declare(engine::ScriptDecl<pause>& d);

  // The run's paused flag, kept with the mission's state so that the floors below read it.
  static inline bool& _pause = missionState().paused;

  engine::EntityRef PauseBox;
  engine::Ref<engine::SpriteRenderer> black;
  std::string myscene;  // the name of the mission scene that was running at start

  void start() override;
  void onAppPause(bool paused) override;

  void pauseButton();
  void play();
  void home();
  void Restart();
};

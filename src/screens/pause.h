#pragma once
// The paused flag of the running mission and the pause panel: the HUD's pause button opens
// it, and it offers resume, restart and home. Going to the background opens it too, by the
// pause button's own rule.
#include <string>

#include "platform/platform.h"

class pause : public engine::ScriptOf<class pause> {  // "class": unistd.h has a pause()
 public:
  static constexpr const char* kTypeName = "pause";
  static void declare(engine::ScriptDecl<pause>& d);

  static inline bool _pause = false;
  static void resetStatics() { _pause = false; }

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

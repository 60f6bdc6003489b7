#pragma once
// The background-music player. The first scene that holds one creates the only player,
// kept across scene loads; copies in scenes loaded later remove themselves. Its track is
// muted every frame by the stored music setting.
#include "mission/mission_state.h"
#include "platform/platform.h"

class musicManager : public engine::ScriptOf<musicManager> {
 public:
  static constexpr const char* kTypeName = "musicManager";
  static void declare(engine::ScriptDecl<musicManager>& d);

  static inline engine::Ref<musicManager>& mySoundInstance = missionState().music;

  engine::Ref<engine::AudioSource> audioSource;

  void start() override;
  void update() override;

 private:
  void followSetting();
};

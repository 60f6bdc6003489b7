#pragma once
// Applies the music setting once, when its scene starts, to the sound source on its own
// entity and to the on/off indicators beside it.
#include "platform/platform.h"

class SoundController : public engine::ScriptOf<SoundController> {
 public:
  static constexpr const char* kTypeName = "SoundController";
  static void declare(engine::ScriptDecl<SoundController>& d);

  engine::Ref<engine::AudioSource> audioSource;
  engine::EntityRef soundon, soundoff;

  void start() override;
};

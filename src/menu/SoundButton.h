#pragma once
// The sound-effects button beside the music button: shows the stored setting with its
// picture and flips it, and the effects mute with it, when pressed.
#include "platform/platform.h"

class SoundButton : public engine::ScriptOf<SoundButton> {
 public:
  static constexpr const char* kTypeName = "SoundButton";
  static void declare(engine::ScriptDecl<SoundButton>& d) { d.step("sound", &SoundButton::sound); }

  void start() override;
  void sound();

 private:
  void show(bool off);
};

#include "menu/SoundButton.h"

#include "menu/sound_setting.h"

using namespace engine;

void SoundButton::start() {
  if (auto off = storedSoundOff()) show(*off);
}

void SoundButton::sound() {
  auto off = storedSoundOff();
  if (!off) return;
  prefs().setInt("sound", *off ? 0 : 1);
  followSoundSetting();
  show(!*off);
}

void SoundButton::show(bool off) {
  if (!self().button) {
    fault("the sound button '" + self().name + "' has no button");
    return;
  }
  self().button->normalSprite = off ? "menu/sound_off" : "menu/sound";
}

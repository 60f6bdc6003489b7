#pragma once
// The stored setting of the sound effects, under "sound", apart from the music. The
// engine's effects mute follows it.
#include "menu/stored_switch.h"

inline std::optional<bool> storedSoundOff() { return storedSwitchOff("sound"); }

inline void followSoundSetting() {
  if (auto off = storedSoundOff()) engine::game().setEffectsMuted(*off);
}

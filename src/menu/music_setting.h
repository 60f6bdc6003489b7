#pragma once
// The stored music setting, under "music".
#include "menu/stored_switch.h"

inline std::optional<bool> storedMusicOff() { return storedSwitchOff("music"); }

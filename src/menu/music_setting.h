#pragma once
// The stored music setting: "music" 0 (also when absent) is on, 1 is off. Any other value
// was never written by the game; whoever reads one leaves its state as it is.
#include <optional>

#include "platform/platform.h"

inline std::optional<bool> storedMusicOff() {
  int v = engine::prefs().getInt("music");
  if (v == 0) return false;
  if (v == 1) return true;
  return std::nullopt;
}

#pragma once
// A stored on/off setting: 0 (also when absent) is on, 1 is off. Any other value was never
// written by the game; whoever reads one leaves its state as it is.
#include <optional>

#include "platform/platform.h"

inline std::optional<bool> storedSwitchOff(const char* key) {
  int v = engine::prefs().getInt(key);
  if (v == 0) return false;
  if (v == 1) return true;
  return std::nullopt;
}

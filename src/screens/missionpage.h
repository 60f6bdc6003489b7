#pragma once
#include <cstdint>

// The current mission number, set by the map's mission buttons before a mission loads.
// The map itself is built with the level-flow screens.
class missionpage {
 public:
  static inline int32_t missionno = 0;
  static void resetStatics() { missionno = 0; }
};

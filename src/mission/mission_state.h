#pragma once
// What the floors above read of the mission being played: whether it is paused and which
// it is. One per run: a session starts from a fresh one.
#include <cstdint>

struct MissionState {
  bool paused = false;
  int32_t number = 0;  // set by the mission buttons before a mission loads
};

MissionState& missionState();

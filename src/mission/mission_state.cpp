#include "mission/mission_state.h"

MissionState& missionState() {
  static MissionState state;
  return state;
}

void startMissionPlay() { missionState().play = MissionPlay{}; }

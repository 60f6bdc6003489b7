#pragma once
// Balance of every mission: the points that pass it, its patients and its clock.

struct MissionRow {
  int targetScore;
  int patients;
  float levelTime;
  float levelTimeWithExtra;  // used once when GamePlay::forIncTime is set
};

// The row of mission 1 to 60; nullptr outside.
const MissionRow* missionRow(int mission);

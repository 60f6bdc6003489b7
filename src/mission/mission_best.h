#pragma once
// Each mission's best result, kept beside "Unlockvalue" under "BestStars<n>" and
// "BestScore<n>" (n the mission's number) and saved the moment the mission is won. A file
// without them reads as never won; a value a hand-edited file spoiled (stars outside 0 to
// 3, a score below 0, no whole number) counts as none. A save never lowers either.
inline constexpr int kMostStars = 3;

struct MissionBest {
  int stars = 0;
  int score = 0;
};

MissionBest missionBest(int mission);
void saveMissionBest(int mission, int stars, int score);

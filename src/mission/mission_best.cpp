#include "mission/mission_best.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"

using namespace engine;

namespace {

std::string starsKey(int mission) { return "BestStars" + std::to_string(mission); }
std::string scoreKey(int mission) { return "BestScore" + std::to_string(mission); }

}  // namespace

MissionBest missionBest(int mission) {
  const int stars = prefs().getClampedInt(starsKey(mission));
  const int score = prefs().getClampedInt(scoreKey(mission));
  return {stars >= 0 && stars <= kMostStars ? stars : 0, score >= 0 ? score : 0};
}

void saveMissionBest(int mission, int stars, int score) {
  const MissionBest held = missionBest(mission);
  Prefs::Batch oneWrite(prefs());
  // A spoiled count above three would outrank every real one; only it is written over.
  if (prefs().getClampedInt(starsKey(mission)) > kMostStars)
    prefs().setInt(starsKey(mission), stars);
  else
    prefs().raiseInt(starsKey(mission), stars);
  prefs().raiseInt(scoreKey(mission), score);
  if (stars > held.stars || score > held.score)
    logInfo("mission " + std::to_string(mission) + " best: " + std::to_string(std::max(stars, held.stars)) + " stars, score " +
            std::to_string(std::max(score, held.score)));
}

#include "screens/conti.h"

#include "mission/GamePlay.h"
#include "mission/mission_best.h"
#include "screens/missionpage.h"

void conti::levelpageMove() {
  {
    // The first day ends on its panel of three stars: the map shows them under mission 1.
    engine::Prefs::Batch oneWrite(engine::prefs());
    if (missionpage::unlockValue() <= 1) engine::prefs().raiseInt("Unlockvalue", 2);
    saveMissionBest(1, kMostStars, GamePlay::sickScore);
  }
  engine::loadScene("missionScene 1");
}

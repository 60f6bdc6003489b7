#include "screens/conti.h"

#include "screens/missionpage.h"

void conti::levelpageMove() {
  if (missionpage::unlockValue() <= 1) engine::prefs().raiseInt("Unlockvalue", 2);
  engine::loadScene("missionScene 1");
}

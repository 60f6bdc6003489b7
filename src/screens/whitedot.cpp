#include "screens/whitedot.h"

#include <algorithm>

#include "mission/mission_table.h"
#include "platform/core/script_fields.h"
#include "screens/missionpage.h"

using namespace engine;

void whitedot::start() {
  const int unlocked = missionpage::unlockValue();
  if (unlocked > kMissionCount) return;  // everything is open: the map stays where the scene put it
  // Ten missions a page; the pages lie the panel's page width apart (1800).
  const float a = unlocked <= 10 ? 0 : static_cast<float>((unlocked - 1) / 10) * myobject->scrollPanel->pageWidth;
  // The panel moves left by a and its clip offset right by a: the window stays, the pages slide.
  myobject->localPosition = {-a, -146, 0};
  myobject->scrollPanel->clipOffset = {a, -146};
  if (unlocked > 10 && unlocked <= 30) logDebug("map opens on the page of mission " + std::to_string(unlocked));
}

void whitedot::update() {
  scrollPosX = myobject->localPosition.x;
  self().localPosition.x = std::clamp(scrollPosX / -18 - 200, -200.0f, 300.0f);
}

void whitedot::declare(engine::ScriptDecl<whitedot>& d) {
  d.field("myobject", &whitedot::myobject).field("scrollPosX", &whitedot::scrollPosX);
}

#include "tutorials/zoomingComponenet.h"

#include <vector>

#include "platform/core/script_fields.h"
#include "screens/missionpage.h"

using namespace engine;

void zoomingComponenet::start() {
  std::vector<EntityRef> introduced;
  switch (missionpage::missionno) {
    case 1: introduced = {thermameter}; break;
    case 2: introduced = {stethoscope}; break;
    case 11: introduced = {bp}; break;
    case 16: introduced = {injection}; break;
    case 28: introduced = {medicine}; break;
    case 35: introduced = {bandage1, bandage2}; break;
    default: return;
  }
  for (EntityRef e : introduced)
    if (e->scaleTween) e->scaleTween->enabled = true;
}

void zoomingComponenet::declare(engine::ScriptDecl<zoomingComponenet>& d) {
  d.field("thermameter", &zoomingComponenet::thermameter)
      .field("stethoscope", &zoomingComponenet::stethoscope)
      .field("bp", &zoomingComponenet::bp)
      .field("injection", &zoomingComponenet::injection)
      .field("medicine", &zoomingComponenet::medicine)
      .field("bandage1", &zoomingComponenet::bandage1)
      .field("bandage2", &zoomingComponenet::bandage2);
}

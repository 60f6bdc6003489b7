/*
 * Adds each tutorial and hint script to the engine's shared registry, one add per component class,
 * in a single call.
 */
#include "tutorials/register.h"

#include "tutorials/mtTuto.h"
#include "tutorials/room_hints.h"
#include "tutorials/tutorialsmission1.h"
#include "tutorials/zoomingComponenet.h"

void registerTutorialScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<mtTuto>();
  r.add<tutorialsmission1>();
  r.add<zoomingComponenet>();
  r.add<ExaminationRoomtutorials>();
  r.add<LabTurorials>();
  r.add<OTtutorials>();
}

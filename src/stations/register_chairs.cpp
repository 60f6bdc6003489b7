/*
 * Adds the two chair script classes to the one shared script registry.
 */
#include "platform/platform.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/register.h"

void registerChairsScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<DaigonistChair>();
  r.add<DaigonistChair2>();
}

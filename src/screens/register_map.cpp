#include "platform/platform.h"
#include "screens/conti.h"
#include "screens/missionpage.h"
#include "screens/register.h"
#include "screens/whitedot.h"

void registerMapScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<missionpage>();
  r.add<whitedot>();
  r.add<conti>();
}

/*
 * Adds both effect components to the engine's shared script registry.
 */
#include "effects/register.h"

#include "effects/Flick.h"
#include "effects/drag.h"

void registerEffectScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<Flick>();
  r.add<drag>();
}

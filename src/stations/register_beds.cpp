/*
 * Adds both bed script classes to the shared script registry.
 */
#include "stations/register.h"

#include "platform/platform.h"
#include "stations/bed.h"
#include "stations/bed2.h"

void registerBedsScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<bed>();
  r.add<bed2>();
}

/*
 * Adds the nurse and her inventory slots to the script registry.
 */
#include "nurse/register.h"

#include "nurse/eventaryshow.h"
#include "nurse/nurse.h"
#include "platform/platform.h"

void registerNurseScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<nurse>();
  r.add<eventaryshow>();
}

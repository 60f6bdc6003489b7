/*
 * Adds the three closed-room script classes to the registry, so scene data can use them.
 */
#include "stations/DrRoom.h"
#include "stations/myLab.h"
#include "stations/operationRoom.h"
#include "stations/register.h"

#include "platform/platform.h"

void registerRoomsScripts() {
  auto& registry = engine::ScriptRegistry::instance();
  registry.add<DrRoom>();
  registry.add<myLab>();
  registry.add<operationRoom>();
}

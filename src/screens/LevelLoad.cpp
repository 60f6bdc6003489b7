#include "screens/LevelLoad.h"

#include "platform/core/scene_catalogue.h"
#include "platform/core/script_fields.h"

using namespace engine;

void LevelLoad::Level2Load() {
  if (!game().catalogue().find(LevelName)) {
    logInfo("LevelLoad on '" + self().name + "': '" + LevelName + "' is not a scene of the game; nothing opened");
    return;
  }
  loadScene(LevelName);
}

void LevelLoad::declare(engine::ScriptDecl<LevelLoad>& d) {
  d.field("LevelName", &LevelLoad::LevelName).step("Level2Load", &LevelLoad::Level2Load);
}

#include "screens/LevelLoad.h"

#include "platform/core/scene_catalogue.h"

using namespace engine;

void LevelLoad::Level2Load() {
  if (!game().catalogue().find(LevelName)) {
    logInfo("LevelLoad on '" + self().name + "': '" + LevelName + "' is not a scene of the game; nothing opened");
    return;
  }
  loadScene(LevelName);
}

#pragma once
// A button that opens the scene named in its data.
#include <string>

#include "platform/platform.h"

class LevelLoad : public engine::ScriptOf<LevelLoad> {
 public:
  static constexpr const char* kTypeName = "LevelLoad";
  static void declare(engine::ScriptDecl<LevelLoad>& d);

  std::string LevelName;

  // A name that is not a scene of the game opens nothing and says so.
  void Level2Load();
};

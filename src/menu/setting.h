#pragma once
// The menu's settings button: each press opens or closes the panel, sliding the music
// button and the second button out of it and back, with the dark overlay behind them.
#include <string>

#include "platform/platform.h"

class setting : public engine::ScriptOf<setting> {
 public:
  static constexpr const char* kTypeName = "setting";
  static void declare(engine::ScriptDecl<setting>& d);

  int count = 0;
  engine::EntityRef music, sound, moreApp;
  std::string myscene;
  bool _exit = false, _setting = false;

  void start() override;
  void Setting();
  engine::Task showAll();
  engine::Task offAll();
};

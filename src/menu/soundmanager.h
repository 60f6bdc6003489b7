#pragma once
// The music button: shows the music setting with its picture and flips it when pressed.
#include "platform/platform.h"

class soundmanager : public engine::ScriptOf<soundmanager> {
 public:
  static constexpr const char* kTypeName = "soundmanager";
  static void declare(engine::ScriptDecl<soundmanager>& d) { d.step("music", &soundmanager::music); }

  void start() override;
  void music();

 private:
  void show(bool off);
};

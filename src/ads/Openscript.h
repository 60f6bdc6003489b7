#pragma once
// The resume advert for scenes whose own scripts do not run the hook (the splash, the map):
// a component with only the app pause/resume hook, logging each step it takes.
#include "platform/platform.h"

class Openscript : public engine::ScriptOf<Openscript> {
 public:
  static constexpr const char* kTypeName = "Openscript";
  static void declare(engine::ScriptDecl<Openscript>&) {}
  void onAppPause(bool paused) override;
};

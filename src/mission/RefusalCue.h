#pragma once
// The short answer to a tap that a rule ignores or uses up: a red cross pops over what was
// tapped and a soft thud plays. Looks and sound only: it moves no collider and nothing a
// rule reads. One cross per scene ("refusal cross"), moved to wherever it is needed.
#include "platform/platform.h"

class RefusalCue : public engine::ScriptOf<RefusalCue> {
 public:
  static constexpr const char* kTypeName = "RefusalCue";
  static void declare(engine::ScriptDecl<RefusalCue>& d);

  float seconds = 0.7f;  // how long the cross stands
  float lift = 1.0f;     // how far above the tapped thing's centre

  void start() override;
  void update() override;

  // Shows the cross over `tapped` (with its thud unless the rule plays a sound of its own);
  // nothing in a scene without one.
  static void at(engine::EntityRef tapped, bool withSound = true);

 private:
  void show(engine::Vec3 where, bool withSound);
  double hideAt_ = -1;
};

#pragma once
// Makes its entity's sprite transparent for good once the pointer rests over the entity
// named "1", pressed or not.
#include "platform/platform.h"

class drag : public engine::ScriptOf<drag> {
 public:
  static constexpr const char* kTypeName = "drag";
  static void declare(engine::ScriptDecl<drag>& d);

  engine::Rgba color;
  float xpoint = 0;
  engine::PickHit hit;

  void start() override { color = {0, 244, 0, 0}; }
  void update() override {
    hit = engine::game().pick();
    if (!hit || hit.name != "1") return;
    // Alpha 0: the sprite is fully transparent from now on.
    self().sprite->color = {244, color.g, color.b, color.a};
    engine::logDebug("drag: over \"1\", the sprite is hidden");
  }
};

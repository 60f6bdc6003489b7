#pragma once
// Plays its entity's sound when the entity (a panel parked off screen) comes into view,
// once each time it comes in.
#include "platform/platform.h"

class ArrivalSound : public engine::ScriptOf<ArrivalSound> {
 public:
  static constexpr const char* kTypeName = "ArrivalSound";
  static void declare(engine::ScriptDecl<ArrivalSound>&) {}

  void update() override;

 private:
  bool inView_ = false;
};

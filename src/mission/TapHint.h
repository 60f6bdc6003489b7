#pragma once
// While a patient is selected, a station that a tap can reach (its collider is on) breathes
// a little, so the player sees where the patient can go. Looks only.
#include "platform/platform.h"

class TapHint : public engine::ScriptOf<TapHint> {
 public:
  static constexpr const char* kTypeName = "TapHint";
  static void declare(engine::ScriptDecl<TapHint>& d) { d.field("amount", &TapHint::amount); }

  float amount = 0.04f;  // the scale's swing

  void start() override { rest_ = self().localScale; }
  void update() override;

 private:
  engine::Vec3 rest_{1, 1, 1};
  float clock_ = 0;
};

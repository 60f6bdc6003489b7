#pragma once
// While a patient is selected, a station that a tap can reach (its collider is on) breathes
// a little, so the player sees where the patient can go. Looks only.
#include "mission/breathing.h"
#include "platform/platform.h"

class TapHint : public engine::ScriptOf<TapHint> {
 public:
  static constexpr const char* kTypeName = "TapHint";
  static void declare(engine::ScriptDecl<TapHint>& d) { d.field("amount", &TapHint::amount); }

  float amount = 0.04f;  // the scale's swing

  void start() override { breathing_.rest = self().localScale; }
  void update() override;

 private:
  Breathing breathing_;
};

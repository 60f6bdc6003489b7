#pragma once
// The ring under the selected patient's feet: the player sees whom the next station tap
// will send. Looks only; it reads the selection and changes nothing else.
#include "platform/platform.h"

class SelectionRing : public engine::ScriptOf<SelectionRing> {
 public:
  static constexpr const char* kTypeName = "SelectionRing";
  static void declare(engine::ScriptDecl<SelectionRing>& d);

  float feet = -1.2f;         // from a standing patient's centre to its feet, world units
  float seatedFeet = -0.85f;  // the same for one drawn seated (its sprite is centred on the seat)
  float pulse = 0.08f;  // how much the ring breathes

  void update() override;

 private:
  float clock_ = 0;
};

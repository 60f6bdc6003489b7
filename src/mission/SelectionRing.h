#pragma once
// The ring under the selected patient's feet: the player sees whom the next station tap
// will send. Looks only; it reads the selection and changes nothing else.
#include "platform/platform.h"

class SelectionRing : public engine::ScriptOf<SelectionRing> {
 public:
  static constexpr const char* kTypeName = "SelectionRing";
  static void declare(engine::ScriptDecl<SelectionRing>& d) {
    d.field("feet", &SelectionRing::feet).field("pulse", &SelectionRing::pulse);
  }

  float feet = -1.2f;   // from the patient's centre to its feet, world units
  float pulse = 0.08f;  // how much the ring breathes

  void update() override;

 private:
  float clock_ = 0;
};

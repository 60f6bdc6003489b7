#include "mission/NeedHint.h"

#include "mission/GamePlay.h"
#include "platform/core/script_fields.h"

using namespace engine;

bool NeedHint::asked() const {
  for (EntityRef p : GamePlay::patientlist) {
    // A station hangs the need icon on the patient as its second child.
    if (!p || p->childCount() < 2) continue;
    EntityRef icon = p->child(1);
    if (icon && icon->activeInHierarchy() && icon->tag == self().tag) return true;
  }
  return false;
}

void NeedHint::update() {
  // A tool that a mission introduces pulses on its own scale tween; one swell at a time.
  if (self().scaleTween && self().scaleTween->enabled) return;
  breathing_.apply(self(), asked(), amount);
}

void NeedHint::declare(engine::ScriptDecl<NeedHint>& d) { d.field("amount", &NeedHint::amount); }

#include "mission/NeedHint.h"

#include "mission/shown_needs.h"
#include "platform/core/script_fields.h"

using namespace engine;

bool NeedHint::asked() const {
  const std::string_view tag = self().tag;
  return aPatientShowsNeed({&tag, 1});
}

void NeedHint::update() {
  // A tool that a mission introduces pulses on its own scale tween; one swell at a time.
  if (self().scaleTween && self().scaleTween->enabled) return;
  breathing_.apply(self(), asked(), amount);
}

void NeedHint::declare(engine::ScriptDecl<NeedHint>& d) { d.field("amount", &NeedHint::amount); }

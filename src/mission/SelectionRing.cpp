#include "mission/SelectionRing.h"

#include <cmath>

#include "mission/GamePlay.h"
#include "platform/core/script_fields.h"

using namespace engine;

void SelectionRing::update() {
  EntityRef cam = find("Main Camera");
  GamePlay* g = cam ? cam->script<GamePlay>() : nullptr;
  Entity* patient = g ? g->patientClicked.get() : nullptr;
  bool show = patient && patient->activeInHierarchy();
  self().sprite->enabled = show;
  if (!show) return;
  clock_ += deltaTime();
  Vec3 at = patient->position();
  // A prefix test: "single/seat_3" counts as seated.
  const bool seated = patient->sprite && patient->sprite->sprite.rfind("single/seat_", 0) == 0;
  self().setPosition({at.x, at.y + (seated ? seatedFeet : feet), at.z});
  // With pulse 0.08 the scale swings between 0.92 and 1.08.
  float s = 1 + pulse * std::sin(clock_ * 6.0f);
  self().localScale = {s, s, 1};
}

void SelectionRing::declare(engine::ScriptDecl<SelectionRing>& d) {
  d.field("feet", &SelectionRing::feet).field("seatedFeet", &SelectionRing::seatedFeet).field("pulse", &SelectionRing::pulse);
}

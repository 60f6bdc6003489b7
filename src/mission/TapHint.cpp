#include "mission/TapHint.h"

#include <cmath>

#include "mission/GamePlay.h"

using namespace engine;

void TapHint::update() {
  EntityRef cam = find("Main Camera");
  GamePlay* g = cam ? cam->script<GamePlay>() : nullptr;
  bool hint = g && g->patientClicked && self().collider && self().collider->enabled;
  if (!hint) {
    clock_ = 0;
    self().localScale = rest_;
    return;
  }
  clock_ += deltaTime();
  float s = 1 + amount * (0.5f - 0.5f * std::cos(clock_ * 5.0f));
  self().localScale = {rest_.x * s, rest_.y * s, rest_.z};
}

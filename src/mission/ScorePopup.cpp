#include "mission/ScorePopup.h"

#include <algorithm>

using namespace engine;

void ScorePopup::show(Vec3 where, int points) {
  EntityRef tmpl = game().scene().findByPath("#score popup");
  if (!tmpl) return;
  EntityRef copy = instantiate(tmpl, where);
  copy->label->text = "+" + std::to_string(points);
}

void ScorePopup::start() { from_ = self().position(); }

void ScorePopup::update() {
  // It is a look: it runs on while the play is paused and moves nothing a rule reads.
  age_ += deltaTime();
  float t = std::min(age_ / seconds, 1.0f);
  float eased = 1 - (1 - t) * (1 - t);
  self().setPosition({from_.x, from_.y + rise * eased, from_.z});
  if (self().label) self().label->color.a = t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f;
  if (t >= 1) destroy(entity());
}

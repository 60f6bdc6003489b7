#include "mission/ScorePopup.h"

#include <algorithm>

#include "platform/core/script_fields.h"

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
  // Fully readable all the way up; it fades out only in the last moment of its life.
  constexpr float kFadeFrom = 0.88f;
  if (self().label) self().label->color.a = t < kFadeFrom ? 1.0f : (1 - t) / (1 - kFadeFrom);
  if (t >= 1) destroy(entity());
}

void ScorePopup::declare(engine::ScriptDecl<ScorePopup>& d) { d.field("seconds", &ScorePopup::seconds).field("rise", &ScorePopup::rise); }

#include "mission/BusyCue.h"

#include "platform/core/script_fields.h"

using namespace engine;

void BusyCue::start() {
  self().sprite->enabled = false;
  nurse_ = find("nurse");
  startSequence(keepOverHer());
}

void BusyCue::update() {
  if (hideAt_ < 0 || game().time() < hideAt_) return;
  self().sprite->enabled = false;
  undim();
  hideAt_ = -1;
}

void BusyCue::at(EntityRef tapped) {
  EntityRef mark = find("busy mark");
  BusyCue* cue = mark ? mark->script<BusyCue>() : nullptr;
  if (cue && tapped) cue->show(tapped);
}

void BusyCue::show(EntityRef tapped) {
  if (tapped != dimmed_) {
    undim();
    if (tapped->sprite) {
      dimmed_ = tapped;
      dimmedColour_ = tapped->sprite->color;
      const Rgba c = dimmedColour_;
      tapped->sprite->color = {c.r * dim, c.g * dim, c.b * dim, c.a};
    }
  }
  follow();
  self().sprite->enabled = true;
  if (self().scaleTween) {
    self().scaleTween->enabled = true;
    self().scaleTween->playing = false;  // pop again, also over a mark still showing
  }
  hideAt_ = game().time() + seconds;
}

void BusyCue::undim() {
  if (dimmed_ && dimmed_->sprite) dimmed_->sprite->color = dimmedColour_;
  dimmed_ = {};
}

Task BusyCue::keepOverHer() {
  for (;;) {
    co_await endOfFrame();
    if (hideAt_ >= 0) follow();
  }
}

// In front of the room, which stands at z 0 to 10.
void BusyCue::follow() {
  if (!nurse_) return;
  const Vec3 at = nurse_->position();
  self().setPosition({at.x, at.y + lift, -1});
}

void BusyCue::declare(engine::ScriptDecl<BusyCue>& d) { d.field("seconds", &BusyCue::seconds).field("lift", &BusyCue::lift).field("dim", &BusyCue::dim); }

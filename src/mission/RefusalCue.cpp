#include "mission/RefusalCue.h"

#include "platform/core/script_fields.h"

using namespace engine;

void RefusalCue::start() { self().sprite->enabled = false; }

void RefusalCue::update() {
  if (hideAt_ >= 0 && game().time() >= hideAt_) {
    self().sprite->enabled = false;
    hideAt_ = -1;
  }
}

void RefusalCue::at(EntityRef tapped, bool withSound) {
  EntityRef cross = find("refusal cross");
  RefusalCue* cue = cross ? cross->script<RefusalCue>() : nullptr;
  if (cue && tapped) cue->show(tapped->position(), withSound);
}

void RefusalCue::show(Vec3 where, bool withSound) {
  // In front of everything in the room, which stands at z 0 to 10.
  self().setPosition({where.x, where.y + lift, -1});
  self().sprite->enabled = true;
  if (self().scaleTween) {
    self().scaleTween->enabled = true;
    self().scaleTween->playing = false;  // pop again, also over a cross still showing
  }
  if (withSound && self().audio) self().audio->play();
  hideAt_ = game().time() + seconds;
}

void RefusalCue::declare(engine::ScriptDecl<RefusalCue>& d) { d.field("seconds", &RefusalCue::seconds).field("lift", &RefusalCue::lift); }

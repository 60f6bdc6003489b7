#include "mission/patients.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/looks.h"
#include "platform/core/script_fields.h"

using namespace engine;

void patients::declare(ScriptDecl<patients>& d) {
  d.field("Chairno", &patients::Chairno).field("id", &patients::id).step("SeatSpriteControl", &patients::SeatSpriteControl);
}

void patients::onTap() {
  // A patient still walking to its first seat cannot be selected.
  if (!self().script<Move>()->StopClick) return;
  GamePlay::instance().patientClicked = entity();
  tapselection = true;
}

void patients::SeatSpriteControl() {
  // An id outside 1 to 12 leaves the present picture in place.
  if (id < 1 || id > 12) return;
  self().sprite->sprite = looks::numbered(looks::kSeated, id);
}

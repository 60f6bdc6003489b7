/*
 * Decides each frame whether to breathe; without GamePlay on "Main Camera" the scale rests.
 */
#include "mission/TapHint.h"

#include "mission/GamePlay.h"

using namespace engine;

void TapHint::update() {
  EntityRef cam = find("Main Camera");
  GamePlay* g = cam ? cam->script<GamePlay>() : nullptr;
  breathing_.apply(self(), g && g->patientClicked && self().collider && self().collider->enabled, amount);
}

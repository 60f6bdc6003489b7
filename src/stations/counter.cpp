#include "stations/counter.h"

#include "mission/Move.h"
#include "mission/looks.h"
#include "mission/walk_chain.h"

using namespace engine;

namespace {
Task handToExit(EntityRef patient, const char* exitLook) {
  co_await wait(2);
  patient->animator->enabled = true;
  if (exitLook) patient->animator->setController(chain::lookOf(*patient, exitLook));
  patient->script<Move>()->moveState = MoveState::Leaving;
}
}  // namespace

void standAtCounter(Script& station, EntityRef patient, const char* exitLook) {
  patient->animator->enabled = false;
  patient->sprite->sprite = chain::lookOf(*patient, looks::kAtCounter);
  station.startSequence(handToExit(patient, exitLook));
}

/*
 * Sends the nurse only when tag, treatment flag and state all fit.
 */
#include "stations/nurse_call.h"

#include "mission/Move.h"

void sendNurseIfWaiting(engine::EntityRef patient, const NurseCall& call) {
  if (!patient || patient->tag != call.patientTag) return;
  const Move* m = patient->script<Move>();
  // Both state bounds are inclusive.
  if (m && m->*call.treatment && m->moveState >= call.stateLo && m->moveState <= call.stateHi) nurse::instance().comeTo(call.place);
}

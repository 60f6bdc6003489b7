#include "stations/nurse_call.h"

#include "mission/Move.h"
#include "mission/RefusalCue.h"

void sendNurseIfWaiting(engine::EntityRef patient, const NurseCall& call, engine::EntityRef need) {
  if (!patient || patient->tag != call.patientTag) return;
  const Move* m = patient->script<Move>();
  if (!m || !(m->*call.treatment) || m->moveState < call.stateLo || m->moveState > call.stateHi) return;
  nurse& her = nurse::instance();
  if (!her.busy() && nurse::place() == call.place) {
    if (need && !her.carries(need->tag)) RefusalCue::at(need);
    return;
  }
  her.comeTo(call.place);
}

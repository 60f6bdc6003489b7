#pragma once
// The nurse's order to a chair or a bed: a tap on the station sends her there if its patient
// waits for her (it carries the station's tag, waits for a treatment, and is in one of the
// station's waiting states). A patient that has left the station may still carry the tag; it
// is not the station's patient any more, so it is never the one looked at.
#include "nurse/nurse.h"
#include "platform/platform.h"

class Move;

struct NurseCall {
  const char* patientTag;
  bool Move::*treatment;
  int stateLo, stateHi;
  nurse::Place place;
};

// `need` is the need icon the patient shows. Where she stands there already with nothing it
// asks for, the tap is answered as her arrival was: the refusal cross over the need.
void sendNurseIfWaiting(engine::EntityRef patient, const NurseCall& call, engine::EntityRef need);

#include "stations/DaigonistChair.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "platform/core/script_fields.h"

using namespace engine;

namespace {
using C = DaigonistChair;

const ChairRules kChair1{.entityName = "DaigonistChair",
                         .walkIn = chair_steps::kChair1WalkIn,
                         .treatmentFlag = &Move::TreatmentonChair,
                         .bedFlag = &Move::sickForBed,
                         .roomFlag = &Move::chair1_drRoom,
                         .labFlag = &Move::Lab_chair1,
                         .otFlag = &Move::OT_chair1,
                         .checkDelay = 0,
                         .number = 1,
                         .nurseCall = {"chairsick", &Move::TreatmentonChair, MoveState::AtChair, MoveState::SecondNeed, nurse::Place::Chair1}};
}  // namespace

void DaigonistChair::declare(ScriptDecl<DaigonistChair>& d) {
  declareShared(d, kChair1);
  d.field("TempPatients", &C::TempPatients)
      .field("_chairFree1", &C::_chairFree1)
      .field("diseaseOnDaigonistChair", &C::diseaseOnDaigonistChair)
      .field("nextdiseaseOnDaigonistChair1", &C::nextdiseaseOnDaigonistChair1)
      .field("stopDoubleClick", &C::stopDoubleClick)
      .field("BedsymbolDestroy", &C::BedsymbolDestroy)
      .field("tutorialflow", &C::tutorialflow)
      .step("comparision", &C::comparision)
      .step("CheckTreatmentPoint", &C::CheckTreatmentPoint)
      .step("myFirstlist", &C::myFirstlist)
      .step("mySecondlist", &C::mySecondlist);
}

DaigonistChair::DaigonistChair() : DiagnosticChair(kChair1) {
  mech_.bind(*this, {&TempPatients, &_chairFree1, &stopDoubleClick, &diseaseOnDaigonistChair, &nextdiseaseOnDaigonistChair1,
                     &Disease, &CurrentDisease, &mynurse, &hit, &tutorialflow, &dControlhand});
}

void DaigonistChair::start() {
  mech_.setUp();
  myFirstlist();
  mySecondlist();
}

// Immediate on this chair: an equipment need is checked in the same frame.
void DaigonistChair::comparision() { startSequence(mech_.comparision()); }

void DaigonistChair::myFirstlist() { appendNeeds(false, diseaseOnDaigonistChair); }
void DaigonistChair::mySecondlist() { appendNeeds(true, nextdiseaseOnDaigonistChair1); }

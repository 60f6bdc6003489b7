#include "stations/DaigonistChair2.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

namespace {
using C = DaigonistChair2;

// Its treatment check for an equipment need waits 3 s.
const ChairRules kChair2{.entityName = "DaigonistChair2",
                         .walkIn = chair_steps::kChair2WalkIn,
                         .treatmentFlag = &Move::TreatmentonChair2,
                         .bedFlag = &Move::sickForBedfromChair2,
                         .roomFlag = &Move::chair2_drRoom,
                         .labFlag = &Move::Lab_chair2,
                         .otFlag = &Move::OT_chair2,
                         .checkDelay = 3,
                         .number = 2,
                         .nurseCall = {"chairsick2", &Move::TreatmentonChair2, MoveState::AtChair, MoveState::SecondNeed, nurse::Place::Chair2}};
}  // namespace

void DaigonistChair2::declare(ScriptDecl<DaigonistChair2>& d) {
  declareShared(d, kChair2);
  d.field("TempPatients2", &C::TempPatients2)
      .field("_chairFree2", &C::_chairFree2)
      .field("diseaseOnDaigonistChair2", &C::diseaseOnDaigonistChair2)
      .field("nextdiseaseOnDaigonistChair2", &C::nextdiseaseOnDaigonistChair2)
      .field("stopDoubleClick2", &C::stopDoubleClick2)
      .field("methodSelection", &C::methodSelection)
      .step("CheckTreatmentPoint2", &C::CheckTreatmentPoint2)
      .step("myFirstlist", &C::myFirstlist)
      .step("mySecondlist", &C::mySecondlist);
}

DaigonistChair2::DaigonistChair2() : DiagnosticChair(kChair2) {
  mech_.bind(*this, {&TempPatients2, &_chairFree2, &stopDoubleClick2, &diseaseOnDaigonistChair2, &nextdiseaseOnDaigonistChair2,
                     &Disease, &CurrentDisease, &mynurse, &hit, nullptr, nullptr});
}

void DaigonistChair2::start() {
  mech_.setUp();
  methodSelection = 0;
  // Mission 1 plays with chair 1 alone.
  self().collider->enabled = missionState().number != 1;
  myFirstlist();
  mySecondlist();
}

void DaigonistChair2::myFirstlist() { appendNeeds(false, diseaseOnDaigonistChair2); }
void DaigonistChair2::mySecondlist() { appendNeeds(true, nextdiseaseOnDaigonistChair2); }

#include "stations/DaigonistChair2.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "screens/missionpage.h"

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
                         .nurseHere = &nurse::_IsonChair2,
                         .checkDelay = 3,
                         .nurseCall = {"chairsick2", &Move::TreatmentonChair2, 1, 2, nurse::Place::Chair2}};

const std::vector<ChairNeedRow<C>>& needRows() {
  static const std::vector<ChairNeedRow<C>> rows{
      {1, 1, {&C::thermometer}, {}},
      {2, 2, {&C::thermometer, &C::stethascope}, {}},
      {3, 6, {&C::thermometer, &C::stethascope}, {&C::thermometer, &C::stethascope, &C::drRoom, &C::drRoom}},
      {7,
       8,
       {&C::thermometer, &C::stethascope, &C::blood, &C::x_ray},
       {&C::thermometer, &C::stethascope, &C::drRoom, &C::blood, &C::x_ray}},
      {9,
       10,
       {&C::thermometer, &C::stethascope, &C::blood, &C::x_ray},
       {&C::thermometer, &C::stethascope, &C::x_ray, &C::ot, &C::blood, &C::drRoom, &C::ot}},
      {11,
       12,
       {&C::thermometer, &C::stethascope, &C::bed, &C::bed},
       {&C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::ot, &C::blood, &C::drRoom, &C::ot}},
      {13,
       18,
       {&C::thermometer, &C::stethascope, &C::bed, &C::bed, &C::bpmachine},
       {&C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::bpmachine, &C::ot, &C::blood, &C::drRoom, &C::ot}},
      {19,
       26,
       {&C::bed, &C::thermometer, &C::bed, &C::stethascope, &C::bed, &C::injection, &C::bed, &C::bpmachine, &C::bed,
        &C::injection, &C::bed, &C::bed},
       {&C::bed, &C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::bpmachine, &C::injection, &C::bed, &C::ot,
        &C::thermometer, &C::thermometer, &C::blood, &C::bed, &C::drRoom, &C::ot, &C::injection}},
      {27,
       35,
       {&C::bed, &C::thermometer, &C::bed, &C::stethascope, &C::bed, &C::injection, &C::bed, &C::bpmachine, &C::bed,
        &C::injection, &C::bed, &C::bandage},
       {&C::bandage, &C::bed, &C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::bpmachine, &C::injection, &C::bed, &C::ot,
        &C::blood, &C::bed, &C::drRoom, &C::ot, &C::injection, &C::bandage}},
      // Mission 36's second list has no medicine; from 37 on it has.
      {36,
       36,
       {&C::bed, &C::thermometer, &C::bed, &C::stethascope, &C::bed, &C::injection, &C::bed, &C::bpmachine, &C::bed,
        &C::injection, &C::bed, &C::bandage, &C::medicine},
       {&C::bandage, &C::bed, &C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::bpmachine, &C::injection, &C::bed, &C::ot,
        &C::blood, &C::bed, &C::drRoom, &C::ot, &C::injection, &C::bandage}},
      {37,
       60,
       {&C::bed, &C::thermometer, &C::bed, &C::stethascope, &C::bed, &C::injection, &C::bed, &C::bpmachine, &C::bed,
        &C::injection, &C::bed, &C::bandage, &C::medicine},
       {&C::bandage, &C::bed, &C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::bpmachine, &C::injection, &C::bed, &C::ot,
        &C::blood, &C::bed, &C::drRoom, &C::ot, &C::injection, &C::bandage, &C::medicine}},
  };
  return rows;
}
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
  self().collider->enabled = missionpage::missionno != 1;
  myFirstlist();
  mySecondlist();
}

void DaigonistChair2::myFirstlist() { appendNeeds(*this, needRows(), missionpage::missionno, false, diseaseOnDaigonistChair2); }
void DaigonistChair2::mySecondlist() {
  appendNeeds(*this, needRows(), missionpage::missionno, true, nextdiseaseOnDaigonistChair2);
}

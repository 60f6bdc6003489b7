#include "stations/DaigonistChair.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "screens/missionpage.h"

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
                         .nurseHere = &nurse::_IsonChair1,
                         .checkDelay = 0,
                         .nurseCall = {"chairsick", &Move::TreatmentonChair, 1, 2, nurse::Place::Chair1}};

const std::vector<ChairNeedRow<C>>& needRows() {
  static const std::vector<ChairNeedRow<C>> rows{
      {1, 1, {&C::thermometer}, {}},
      {2, 2, {&C::thermometer, &C::stethascope}, {}},
      {3, 6, {&C::thermometer, &C::stethascope}, {&C::thermometer, &C::stethascope, &C::drRoom, &C::drRoom}},
      {7,
       8,
       {&C::thermometer, &C::stethascope, &C::blood, &C::x_ray},
       {&C::thermometer, &C::stethascope, &C::x_ray, &C::blood, &C::drRoom}},
      {9,
       10,
       {&C::thermometer, &C::stethascope, &C::blood, &C::x_ray},
       {&C::ot, &C::thermometer, &C::stethascope, &C::x_ray, &C::ot, &C::blood, &C::drRoom, &C::ot}},
      {11,
       12,
       {&C::bed, &C::thermometer, &C::stethascope, &C::bed},
       {&C::bed, &C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::blood, &C::drRoom, &C::ot}},
      {13,
       18,
       {&C::bed, &C::thermometer, &C::stethascope, &C::bed, &C::bpmachine},
       {&C::bed, &C::thermometer, &C::stethascope, &C::x_ray, &C::bed, &C::blood, &C::drRoom, &C::bpmachine, &C::ot}},
      {19,
       26,
       {&C::bed, &C::injection, &C::bed, &C::bed, &C::thermometer, &C::bed, &C::stethascope, &C::bed, &C::injection, &C::bed,
        &C::bed, &C::bed, &C::bed, &C::bpmachine, &C::bed, &C::bed},
       {&C::thermometer, &C::stethascope, &C::x_ray, &C::injection, &C::blood, &C::bed, &C::drRoom, &C::blood, &C::bpmachine,
        &C::ot, &C::bed}},
      {27,
       35,
       {&C::bed, &C::injection, &C::thermometer, &C::stethascope, &C::bandage, &C::injection, &C::bed, &C::bpmachine, &C::bed},
       {&C::bandage, &C::thermometer, &C::stethascope, &C::x_ray, &C::injection, &C::blood, &C::bed, &C::drRoom, &C::blood,
        &C::bpmachine, &C::ot, &C::bed}},
      {36,
       60,
       {&C::bed, &C::injection, &C::bed, &C::thermometer, &C::stethascope, &C::medicine, &C::injection, &C::bed, &C::bpmachine,
        &C::bed, &C::medicine},
       {&C::ot, &C::bandage, &C::thermometer, &C::stethascope, &C::x_ray, &C::injection, &C::blood, &C::bed, &C::drRoom,
        &C::blood, &C::bpmachine, &C::ot, &C::bed, &C::medicine}},
  };
  return rows;
}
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

void DaigonistChair::myFirstlist() { appendNeeds(*this, needRows(), missionpage::missionno, false, diseaseOnDaigonistChair); }
void DaigonistChair::mySecondlist() {
  appendNeeds(*this, needRows(), missionpage::missionno, true, nextdiseaseOnDaigonistChair1);
}

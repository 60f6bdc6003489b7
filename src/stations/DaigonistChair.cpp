#include "stations/DaigonistChair.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "screens/missionpage.h"

using namespace engine;

namespace {
using C = DaigonistChair;

const ChairRules kChair1{.entityName = "DaigonistChair",
                         .patientTag = "chairsick",
                         .walkInSide = "side1",
                         .walkInBack = "backveiw1",
                         .treatmentFlag = &Move::TreatmentonChair,
                         .bedFlag = &Move::sickForBed,
                         .roomFlag = &Move::chair1_drRoom,
                         .labFlag = &Move::Lab_chair1,
                         .otFlag = &Move::OT_chair1,
                         .nurseHere = &nurse::_IsonChair1,
                         .checkDelay = 0};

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
  d.field("TempPatients", &C::TempPatients)
      .field("Disease", &C::Disease)
      .field("moveObject", &C::moveObject)
      .field("_chairFree1", &C::_chairFree1)
      .field("diseaseOnDaigonistChair", &C::diseaseOnDaigonistChair)
      .field("thermometer", &C::thermometer)
      .field("stethascope", &C::stethascope)
      .field("bpmachine", &C::bpmachine)
      .field("bed", &C::bed)
      .field("bandage", &C::bandage)
      .field("blood", &C::blood)
      .field("x_ray", &C::x_ray)
      .field("injection", &C::injection)
      .field("medicine", &C::medicine)
      .field("drRoom", &C::drRoom)
      .field("ot", &C::ot)
      .field("nextdiseaseOnDaigonistChair1", &C::nextdiseaseOnDaigonistChair1)
      .field("mynurse", &C::mynurse)
      .field("CurrentDisease", &C::CurrentDisease)
      .field("stopDoubleClick", &C::stopDoubleClick)
      .field("BedsymbolDestroy", &C::BedsymbolDestroy)
      .field("tutorialflow", &C::tutorialflow)
      .step("nextmove", &C::nextmove)
      .step("StopAnim", &C::StopAnim)
      .step("comparision", &C::comparision)
      .step("CheckTreatmentPoint", &C::CheckTreatmentPoint)
      .step("choice", &C::choice)
      .step("ReadyForPharmacy", &C::ReadyForPharmacy)
      .step("AgainBimari", &C::AgainBimari)
      .step("movestatechange", &C::movestatechange)
      .step("backsprite", &C::backsprite)
      .step("myFirstlist", &C::myFirstlist)
      .step("mySecondlist", &C::mySecondlist);
}

DaigonistChair::DaigonistChair() : mech_(kChair1) {
  mech_.bind(*this, {&TempPatients, &_chairFree1, &stopDoubleClick, &diseaseOnDaigonistChair, &nextdiseaseOnDaigonistChair1,
                     &Disease, &CurrentDisease, &mynurse, &hit, &tutorialflow, &dControlhand});
}

void DaigonistChair::start() {
  mech_.setUp();
  myFirstlist();
  mySecondlist();
}

void DaigonistChair::update() { mech_.tapHandling(); }

// Immediate on this chair: an equipment need is checked in the same frame.
void DaigonistChair::comparision() { startSequence(mech_.comparision()); }

void DaigonistChair::myFirstlist() { appendNeeds(*this, needRows(), missionpage::missionno, false, diseaseOnDaigonistChair); }
void DaigonistChair::mySecondlist() {
  appendNeeds(*this, needRows(), missionpage::missionno, true, nextdiseaseOnDaigonistChair1);
}

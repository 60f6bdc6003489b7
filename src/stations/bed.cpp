#include "stations/bed.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "screens/missionpage.h"

using namespace engine;

const BedRules bed::kRules = {
    .entityName = "bed1",
    .lyingTag = "bedsick",
    .leavingTag = "freeBed1",
    .lyingPosition = {-4.5f, 2.7f, 0},
    .flipWhileLying = false,
    .roomFlag = &Move::sickForRoomfromBed1,
    .treatmentFlag = &Move::TreatmentOnBed,
    .nurseHere = &nurse::_IsonBed1,
    .fromChair1 = {1, "frontbed1", 1.3f, "sidebed1", 1.8f, "backbed1", 1.2f, "for2", "for3", "StopAnim1", false},
    .fromChair2 = {2, "D2frontbed1", 1.3f, "D2sidebed1", 1.8f, "D2backbed1", 1.2f, "ch2for2", "ch2for3", "ch2StopAnim1",
                   false},
    .wayOut = {{"B1-pharmacyfront", 1.0f, "pharamcyside1", BedLook::Front, true, false, -1},
               {"B1-pharmacySide", 1.3f, "pharamcyFront2", BedLook::Side, true, false, -1},
               {"Pharmacyfront", 1.5f, "pharamcy3", BedLook::Front, true, false, 6},
               {"Pharmacyside2", 0.8f, "backsprite", BedLook::Side, true, false, -1}},
};

void bed::declare(ScriptDecl<bed>& d) {
  d.field("TempPatientsonBed", &bed::TempPatientsonBed)
      .field("_bedFree1", &bed::_bedFree1)
      .field("DiseaseOnBed", &bed::DiseaseOnBed)
      .field("bpmachine", &bed::bpmachine)
      .field("examineRoom", &bed::examineRoom)
      .field("bandage", &bed::bandage)
      .field("cotton", &bed::cotton)
      .field("injection", &bed::injection)
      .field("thermometer", &bed::thermometer)
      .field("stethascope", &bed::stethascope)
      .field("medicine", &bed::medicine)
      .field("rayObject", &bed::rayObject)
      .field("blood", &bed::blood)
      .field("OT", &bed::OT)
      .field("BedDiseaseList", &bed::BedDiseaseList)
      .field("CurrentDiseaseOnBed", &bed::CurrentDiseaseOnBed)
      .field("mynurse", &bed::mynurse)
      .step("MoveonBedfromchair1", &bed::MoveonBedfromchair1)
      .step("for2", &bed::for2)
      .step("for3", &bed::for3)
      .step("StopAnim1", &bed::StopAnim1)
      .step("MoveonBedfromchair2", &bed::MoveonBedfromchair2)
      .step("ch2for2", &bed::ch2for2)
      .step("ch2for3", &bed::ch2for3)
      .step("ch2StopAnim1", &bed::ch2StopAnim1)
      .step("CheckTreatmentPointForBed", &bed::CheckTreatmentPointForBed)
      .step("pharamcyside1", &bed::pharamcyside1)
      .step("pharamcyFront2", &bed::pharamcyFront2)
      .step("pharamcy3", &bed::pharamcy3)
      .step("backsprite", &bed::backsprite);
}

bed::bed() : mech_(kRules) {
  mech_.bind(*this, {.patient = &TempPatientsonBed,
                     .hit = &hit,
                     .free = &_bedFree1,
                     .disease = &DiseaseOnBed,
                     .needList = &BedDiseaseList,
                     .currentDisease = &CurrentDiseaseOnBed,
                     .mynurse = &mynurse});
}

void bed::start() {
  mech_.setUp();
  appendBedNeeds(1, missionpage::missionno,
                 {bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine, rayObject,
                  blood, OT},
                 BedDiseaseList);
}

void bed::update() { mech_.tap(); }

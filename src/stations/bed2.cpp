#include "stations/bed2.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "screens/missionpage.h"

using namespace engine;

// Bed 2 differs from bed 1 in its names and paths, in two leg times ("backbed" 1.3 s,
// "B2-pharmacySide" 1.0 s), in lying flipped, and in clearing the flip on each leg out.
const BedRules bed2::kRules = {
    .entityName = "bed2",
    .lyingTag = "bedsick2",
    .leavingTag = "freeBed2",
    .lyingPosition = {-1.3f, 2.7f, 0},
    .flipWhileLying = true,
    .roomFlag = &Move::sickForRoomfromBed2,
    .treatmentFlag = &Move::TreatmentOnBed2,
    .nurseHere = &nurse::_IsonBed2,
    .fromChair1 = {1, "frontbed", 1.3f, "sidebed", 1.8f, "backbed", 1.3f, "for22", "for32", "StopAnim1", false},
    .fromChair2 = {2, "D2frontbed2", 1.3f, "D2sidebed2", 1.8f, "D2backbed2", 1.2f, "ch2for2", "ch2for3", "ch2StopAnim1",
                   true},
    .wayOut = {{"B2-pharmacyfront", 1.0f, "pharamcyFront1", BedLook::Front, true, false, -1},
               {"B2-pharmacySide", 1.0f, "pharamcyFront2", BedLook::Side, true, true, -1},
               {"Pharmacyfront", 1.5f, "pharamcy3", BedLook::Front, false, true, 6},
               {"Pharmacyside2", 0.8f, "backsprite", BedLook::Side, false, true, -1}},
};

void bed2::declare(ScriptDecl<bed2>& d) {
  d.field("TempPatientsonBed2", &bed2::TempPatientsonBed2)
      .field("DiseaseOnBed2", &bed2::DiseaseOnBed2)
      .field("bpmachine", &bed2::bpmachine)
      .field("examineRoom", &bed2::examineRoom)
      .field("bandage", &bed2::bandage)
      .field("cotton", &bed2::cotton)
      .field("injection", &bed2::injection)
      .field("thermometer", &bed2::thermometer)
      .field("stethascope", &bed2::stethascope)
      .field("medicine", &bed2::medicine)
      .field("rayObject", &bed2::rayObject)
      .field("blood", &bed2::blood)
      .field("OT", &bed2::OT)
      .field("BedDiseaseList2", &bed2::BedDiseaseList2)
      .field("CurrentDiseaseOnBed2", &bed2::CurrentDiseaseOnBed2)
      .field("mynurse", &bed2::mynurse)
      .field("_bedFree2", &bed2::_bedFree2)
      .step("MoveonBed2fromchair1", &bed2::MoveonBed2fromchair1)
      .step("for22", &bed2::for22)
      .step("for32", &bed2::for32)
      .step("StopAnim1", &bed2::StopAnim1)
      .step("MoveonBed2fromchair2", &bed2::MoveonBed2fromchair2)
      .step("ch2for2", &bed2::ch2for2)
      .step("ch2for3", &bed2::ch2for3)
      .step("ch2StopAnim1", &bed2::ch2StopAnim1)
      .step("CheckTreatmentPointForBed", &bed2::CheckTreatmentPointForBed)
      .step("pharamcyFront1", &bed2::pharamcyFront1)
      .step("pharamcyFront2", &bed2::pharamcyFront2)
      .step("pharamcy3", &bed2::pharamcy3)
      .step("backsprite", &bed2::backsprite);
}

bed2::bed2() : mech_(kRules) {
  mech_.bind(*this, {.patient = &TempPatientsonBed2,
                     .hit = &hit,
                     .free = &_bedFree2,
                     .disease = &DiseaseOnBed2,
                     .needList = &BedDiseaseList2,
                     .currentDisease = &CurrentDiseaseOnBed2,
                     .mynurse = &mynurse});
}

void bed2::start() {
  mech_.setUp();
  appendBedNeeds(2, missionpage::missionno,
                 {bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine, rayObject,
                  blood, OT},
                 BedDiseaseList2);
}

void bed2::update() { mech_.tap(); }

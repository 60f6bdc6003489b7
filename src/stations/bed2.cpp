#include "stations/bed2.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

// Bed 2 differs from bed 1 in its names and paths, in two leg times ("backbed" 1.3 s,
// "B2-pharmacySide" 1.0 s), in lying flipped, and in clearing the flip on each leg out.
const BedRules bed2::kRules = {
    .entityName = "bed2",
    .leavingTag = "freeBed2",
    .lyingPosition = {-1.3f, 2.7f, 0},
    .flipWhileLying = true,
    .roomFlag = &Move::sickForRoomfromBed2,
    .treatmentFlag = &Move::TreatmentOnBed2,
    .fromChair1 = bed_steps::kBed2FromChair1,
    .fromChair2 = bed_steps::kBed2FromChair2,
    .wayOut = bed_steps::kBed2WayOut,
    .nurseCall = {"bedsick2", &Move::TreatmentOnBed2, MoveState::ForBed, MoveState::ForBed, nurse::Place::Bed2},
};

void bed2::declare(ScriptDecl<bed2>& d) {
  declareShared(d, kRules);
  d.field("TempPatientsonBed2", &bed2::TempPatientsonBed2)
      .field("DiseaseOnBed2", &bed2::DiseaseOnBed2)
      .field("BedDiseaseList2", &bed2::BedDiseaseList2)
      .field("CurrentDiseaseOnBed2", &bed2::CurrentDiseaseOnBed2)
      .field("_bedFree2", &bed2::_bedFree2);
}

bed2::bed2() : BedStation(kRules) {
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
  appendBedNeeds(2, missionState().number, needTemplates(), BedDiseaseList2);
}

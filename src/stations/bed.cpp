#include "stations/bed.h"

#include "mission/Move.h"
#include "nurse/nurse.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

const BedRules bed::kRules = {
    .entityName = "bed1",
    .leavingTag = "freeBed1",
    .lyingPosition = {-4.5f, 2.7f, 0},
    .flipWhileLying = false,
    .roomFlag = &Move::sickForRoomfromBed1,
    .treatmentFlag = &Move::TreatmentOnBed,
    .fromChair1 = bed_steps::kBed1FromChair1,
    .fromChair2 = bed_steps::kBed1FromChair2,
    .wayOut = bed_steps::kBed1WayOut,
    .nurseCall = {"bedsick", &Move::TreatmentOnBed, MoveState::ForBed, MoveState::ForBed, nurse::Place::Bed1},
};

void bed::declare(ScriptDecl<bed>& d) {
  declareShared(d, kRules);
  d.field("TempPatientsonBed", &bed::TempPatientsonBed)
      .field("_bedFree1", &bed::_bedFree1)
      .field("DiseaseOnBed", &bed::DiseaseOnBed)
      .field("BedDiseaseList", &bed::BedDiseaseList)
      .field("CurrentDiseaseOnBed", &bed::CurrentDiseaseOnBed);
}

bed::bed() : BedStation(kRules) {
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
  appendBedNeeds(1, missionState().number, needTemplates(), BedDiseaseList);
}

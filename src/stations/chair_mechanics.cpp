#include "stations/chair_mechanics.h"

#include <algorithm>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/RefusalCue.h"
#include "mission/Waitchair.h"
#include "mission/mission_table.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "mission/mission_state.h"
#include "stations/chair_steps.h"
#include "stations/counter.h"

using namespace engine;


Move& ChairMechanics::record(EntityRef patient) const {
  Move* m = patient->script<Move>();
  if (!m) throwNoneHandle("Move of the chair's patient");
  return *m;
}

Entity& ChairMechanics::nurseEntity() const { return **f_.mynurse; }

void ChairMechanics::setUp() {
  *f_.free = true;
  GamePlay::DaigoneChairlist.push_back(owner_->entity());
  *f_.mynurse = find("nurse");
}

EntityRef ChairMechanics::currentPatient() const { return *f_.free ? EntityRef{} : *f_.patient; }

void ChairMechanics::tapHandling() {
  if (missionState().paused || *f_.tapLock || !game().pointerDown()) return;
  game().pick(*f_.hit);
  if (!*f_.hit || f_.hit->name != rules_.entityName) return;
  GamePlay& gp = GamePlay::instance();
  if (*f_.free && gp.patientClicked) {
    // Taken from the selection even if refused below: the tap uses the selection up.
    *f_.patient = gp.patientClicked;
    gp.patientClicked = {};
  }
  EntityRef p = *f_.patient;
  if (!p) return;
  Move& m = record(p);
  if (!seats(m)) return;

  m.moveState = MoveState::AtChair;
  logDebug(acceptedLine_);
  *f_.tapLock = true;
  *f_.free = false;
  // A restart empties the chair list at once, while this scene plays out its frame: the
  // waiting chair is then gone from the list, and the scene with it.
  const auto seat = static_cast<size_t>(p->script<patients>()->Chairno);
  if (seat < GamePlay::chairlist.size()) GamePlay::chairlist[seat]->script<Waitchair>()->_waitchairFree = true;
  // It still holds the side set of its walk to the waiting chair.
  p->animator->enabled = true;
  if (f_.dControlhand) *f_.dControlhand = true;
  walkIn(rules_.walkIn[0]);
}

bool ChairMechanics::seats(const Move& m) { return m.moveState == MoveState::Waiting && !m.sickForBed; }

bool ChairMechanics::takes(const Move& m) const { return !missionState().paused && !*f_.tapLock && *f_.free && seats(m); }

void ChairMechanics::walkIn(const ChairLeg& leg) { chain::walk(*this, *f_.patient, leg, owner_->entity()); }
void ChairMechanics::walkOut(const ChairLeg& leg) { chain::walk(*this, leaving_, leg, owner_->entity()); }

void ChairMechanics::sitDown(ChairMechanics& chair, EntityRef patient) {
  patient->animator->enabled = false;
  chair.owner_->startSequence(chair.chooseDisease());
}

void ChairMechanics::backToCounter(ChairMechanics& chair, EntityRef patient) { standAtCounter(*chair.owner_, patient, nullptr); }

void ChairMechanics::sendNurse() { sendNurseIfWaiting(currentPatient(), rules_.nurseCall, *f_.currentDisease); }

void ChairMechanics::showNeed(EntityRef tmpl) {
  EntityRef icon = instantiate(tmpl, {0, 0, 0});
  icon->setParent(*f_.patient, {0, 4, 0});
  *f_.disease = icon;
  *f_.currentDisease = icon;
}

Task ChairMechanics::chooseDisease() {
  EntityRef p = *f_.patient;
  p->script<patients>()->SeatSpriteControl();
  co_await wait(1);
  const auto& list = *f_.firstList;
  if (list.empty()) {
    logInfo(std::string(rules_.entityName) + ": no need list for mission " + std::to_string(missionState().number));
    co_return;
  }
  EntityRef tmpl = list[static_cast<size_t>(randomRange(0, static_cast<int>(list.size())))];
  showNeed(tmpl);
  Move& m = record(p);
  m.movelist.push_back(tmpl);
  m.*rules_.treatmentFlag = true;
  owner_->startSequence(comparision());
}

Task ChairMechanics::comparision() {
  if (!*f_.currentDisease) co_return;
  const std::string tag = (*f_.currentDisease)->tag;
  EntityRef p = *f_.patient;
  Move& m = record(p);
  bool referral = true;
  if (tag == "bed") {
    m.moveState = MoveState::ForBed;
    m.*rules_.bedFlag = true;
    p->sprite->flipX = true;
  } else if (tag == "E.Room") {
    m.moveState = MoveState::ForExamRoom;
    m.*rules_.roomFlag = true;
    p->sprite->flipX = true;
  } else if (tag == "bloodtest" || tag == "xray") {
    m.moveState = MoveState::ForLab;
    m.*rules_.labFlag = true;
    p->collider->size = {3, 4, 0.2f};
  } else if (tag == "operationTheater") {
    m.moveState = MoveState::ForTheatre;
    m.*rules_.otFlag = true;
  } else {
    referral = false;
  }
  if (referral) {
    // The patient is tapped next, to be sent on; the chair waits for the receiving station.
    p->collider->enabled = true;
    owner_->self().collider->enabled = false;
    co_return;
  }
  m.*rules_.treatmentFlag = true;
  // A tap on the chair now sends the nurse.
  owner_->self().collider->enabled = true;
  if (rules_.checkDelay > 0) co_await wait(rules_.checkDelay);
  CheckTreatmentPoint();
}

void ChairMechanics::CheckTreatmentPoint() {
  if (!*f_.currentDisease || nurse::place() != rules_.nurseCall.place) return;
  Entity& n = nurseEntity();
  nurse& carrier = *n.script<nurse>();
  const std::string need = (*f_.currentDisease)->tag;
  if (carrier.Eventrylist.empty()) n.animator->enabled = false;
  int match = -1;
  for (size_t i = 0; i < carrier.Eventrylist.size(); ++i) {
    if (carrier.Eventrylist[i]->tag == need) {
      match = static_cast<int>(i);
      break;
    }
    n.animator->enabled = false;
  }
  if (match < 0) {
    // She stands frozen at the chair; the need stays. If she brought something, say it is not it.
    if (!carrier.Eventrylist.empty()) RefusalCue::at(*f_.currentDisease);
    return;
  }

  n.animator->enabled = true;
  nurse::_IsonTreatment = true;
  n.animator->setController("treatment_0");
  n.sprite->flipX = false;  // the treatment reaches to her left, where the chair's patient sits
  destroy(*f_.currentDisease);
  if (f_.tutorialflow) *f_.tutorialflow = true;
  *f_.tapLock = false;
  owner_->invoke("choice", 2.0);
  carrier._addListTime = true;
  carrier.RemoveFromInventory(match);
}

void ChairMechanics::choice() {
  nurseEntity().animator->setController("idle pose_0");
  nurse::_IsonTreatment = false;
  const MissionRow* row = missionRow(missionState().number);
  const int oneIn = row ? row->chairSecondNeedOneIn : 0;
  // A patient on its second need leaves after it; of the others, the last of `oneIn` draws stays.
  if (record(*f_.patient).moveState != MoveState::SecondNeed && oneIn > 0) {
    if (randomRange(0, oneIn) == oneIn - 1)
      AgainBimari();
    else
      ReadyForPharmacy();
  } else {
    ReadyForPharmacy();
  }
}

void ChairMechanics::ReadyForPharmacy() {
  Move& m = record(*f_.patient);
  m.moveState = MoveState::Treated;
  m.*rules_.treatmentFlag = false;
  owner_->startSequence(pharmacyMove(*f_.patient));
}

void ChairMechanics::AgainBimari() {
  record(*f_.patient).moveState = MoveState::SecondNeed;
  owner_->startSequence(chooseDisease2());
}

Task ChairMechanics::chooseDisease2() {
  co_await wait(1);
  EntityRef p = *f_.patient;
  Move& m = record(p);
  // Never the first need again. Drawing among the other entries keeps their weights and
  // ends even when the list holds nothing else; then the patient simply leaves.
  std::vector<EntityRef> eligible;
  for (const EntityRef& t : *f_.secondList)
    if (std::find(m.movelist.begin(), m.movelist.end(), t) == m.movelist.end()) eligible.push_back(t);
  if (eligible.empty()) {
    logDebug(std::string(rules_.entityName) + ": no second need to give; off to the pharmacy");
    nurse::_IsonTreatment = false;
    ReadyForPharmacy();
    co_return;
  }
  showNeed(eligible[static_cast<size_t>(randomRange(0, static_cast<int>(eligible.size())))]);
  nurse::_IsonTreatment = false;
  owner_->startSequence(comparision());
}

Task ChairMechanics::pharmacyMove(EntityRef leaving) {
  if (record(leaving).moveState != MoveState::Treated) co_return;
  co_await wait(1);
  nurseEntity().animator->setController("idle pose_0");
  *f_.free = true;
  leaving_ = leaving;
  walkOut(chair_steps::kWayOut[0]);
}

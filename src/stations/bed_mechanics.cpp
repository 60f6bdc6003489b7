#include "stations/bed_mechanics.h"

#include <string>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/RefusalCue.h"
#include "mission/looks.h"
#include "mission/mission_table.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/counter.h"

using namespace engine;

namespace {

int idOf(const Entity& patient) { return patient.script<patients>()->id; }

// The diagnostic chair a patient leaves for this bed: it is free again, and can be
// tapped again, the moment the walk starts.
void freeChair(int chair) {
  if (chair == 1)
    find("DaigonistChair")->script<DaigonistChair>()->_chairFree1 = true;
  else
    find("DaigonistChair2")->script<DaigonistChair2>()->_chairFree2 = true;
}

void enableChairCollider(int chair) { find(chair == 1 ? "DaigonistChair" : "DaigonistChair2")->collider->enabled = true; }

// The chair's need icon goes with the patient's first step off it.
void leaveChair(int chair, EntityRef patient) {
  freeChair(chair);
  destroy(patient->child(1));
  enableChairCollider(chair);
}

void unlockChairTaps(int chair) {
  if (chair == 1)
    find("DaigonistChair")->script<DaigonistChair>()->stopDoubleClick = false;
  else
    find("DaigonistChair2")->script<DaigonistChair2>()->stopDoubleClick2 = false;
}

}  // namespace

Move& BedMechanics::record(EntityRef patient) const {
  Move* m = patient->script<Move>();
  if (!m) throwNoneHandle("Move on a bed's patient");
  return *m;
}

Entity& BedMechanics::nurseEntity() const { return **f_.mynurse; }

void BedMechanics::setUp() {
  *f_.free = true;
  GamePlay::Bedlist.push_back(owner_->entity());
  *f_.mynurse = find("nurse");
}

void BedMechanics::tap() {
  if (!game().pointerDown()) return;
  game().pick(*f_.hit);
  GamePlay& play = GamePlay::instance();
  if (!*f_.hit || f_.hit->name != rules_.entityName || !*f_.free || !play.patientClicked) return;
  // From here the selection is used up, whether or not the bed takes the patient.
  EntityRef p = play.patientClicked;
  *f_.patient = p;
  play.patientClicked = {};
  Move& m = record(p);
  if (!takesRecord(m)) return;
  if (m.sickForBed) {
    *f_.free = false;
    p->animator->enabled = true;
    walkIn(rules_.fromChair1[0]);
    unlockChairTaps(1);
  } else if (m.sickForBedfromChair2) {
    *f_.free = false;
    p->animator->enabled = true;
    walkIn(rules_.fromChair2[0]);
    unlockChairTaps(2);
  }
}

bool BedMechanics::takesRecord(const Move& m) { return m.moveState == MoveState::ForBed && (m.sickForBed || m.sickForBedfromChair2); }

bool BedMechanics::takes(const Move& m) const { return *f_.free && takesRecord(m); }

void BedMechanics::walkIn(const BedLeg& leg) { chain::walk(*this, *f_.patient, leg, owner_->entity()); }
void BedMechanics::walkOut(const BedLeg& leg) { chain::walk(*this, leaving_, leg, owner_->entity()); }

void BedMechanics::sendNurse() { sendNurseIfWaiting(currentPatient(), rules_.nurseCall, *f_.currentDisease); }

void BedMechanics::leaveChair1(BedMechanics&, EntityRef patient) { leaveChair(1, patient); }
void BedMechanics::leaveChair2(BedMechanics&, EntityRef patient) { leaveChair(2, patient); }

void BedMechanics::lieDown(BedMechanics& bed, EntityRef p) {
  p->sprite->flipX = bed.rules_.flipWhileLying;
  p->animator->enabled = false;
  p->setPosition(bed.rules_.lyingPosition);
  p->sprite->sprite = looks::numbered(looks::kAsleep, idOf(*p));
  bed.owner_->startSequence(bed.drawNeed());
}

void BedMechanics::backToCounter(BedMechanics& bed, EntityRef patient) { standAtCounter(*bed.owner_, patient, nullptr); }

Task BedMechanics::drawNeed() {
  EntityRef p = *f_.patient;
  co_await wait(1);
  const std::vector<EntityRef>& list = *f_.needList;
  if (list.empty()) {
    // No mission sends patients to a bed before its list has entries; a scene that does
    // is wrong data, and the patient is left lying.
    logInfo(std::string(rules_.entityName) + ": empty need list, no need drawn");
    co_return;
  }
  EntityRef tmpl = list[static_cast<size_t>(randomRange(0, static_cast<int>(list.size())))];
  EntityRef icon = instantiate(tmpl, {0, 0, 0});
  icon->setParent(p, {0, 3, 0});
  *f_.disease = icon;
  *f_.currentDisease = icon;

  Move& m = record(p);
  const std::string& need = icon->tag;
  int referral = MoveState::Waiting;  // none
  if (need == "E.Room")
    referral = MoveState::ForExamRoom;
  else if (need == "bloodtest" || need == "xray")
    referral = MoveState::ForLab;
  else if (need == "operationTheater")
    referral = MoveState::ForTheatre;

  if (referral != MoveState::Waiting) {
    m.*rules_.roomFlag = true;
    m.moveState = referral;
    // The patient can be selected again and sent on; the bed stays taken until it is.
    p->collider->enabled = true;
    p->collider->size = {3, 4, 0.2f};
    owner_->self().collider->enabled = false;
  } else {
    owner_->self().collider->enabled = true;
    owner_->startSequence(showNeed());
    m.*rules_.treatmentFlag = true;
    m.TreatmentonChair = false;
  }
}

Task BedMechanics::showNeed() {
  co_await wait(3);
  // A nurse already waiting here with the right item treats without another tap.
  EntityRef icon = *f_.currentDisease;
  if (icon && icon->tag != "E.Room") checkTreatment();
}

void BedMechanics::checkTreatment() {
  EntityRef icon = *f_.currentDisease;
  if (!icon || nurse::place() != rules_.nurseCall.place) return;
  Entity& n = nurseEntity();
  nurse* carer = n.script<nurse>();
  const std::vector<EntityRef>& items = carer->Eventrylist;
  size_t match = items.size();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->tag == icon->tag) {
      match = i;
      break;
    }
    n.animator->enabled = false;
  }
  if (match == items.size()) {
    if (!items.empty()) RefusalCue::at(icon);  // what she brought is not what the bed asks for
    return;
  }

  n.animator->enabled = true;
  nurse::_IsonTreatment = true;
  n.animator->setController("treatment_0");
  n.sprite->flipX = rules_.flipWhileLying;  // she reaches towards the head, as the lying look faces
  destroy(icon);
  EntityRef p = *f_.patient;
  Move& m = record(p);
  m.*rules_.treatmentFlag = false;
  m.moveState = MoveState::Treated;
  p->tag = rules_.leavingTag;
  owner_->startSequence(afterTreatment(p));
  carer->RemoveFromInventory(static_cast<int>(match));
}

Task BedMechanics::afterTreatment(EntityRef treated) {
  if (record(treated).moveState != MoveState::Treated) co_return;
  co_await wait(2);
  nurse::_IsonTreatment = false;
  treated->animator->enabled = true;
  treated->sprite->flipX = false;
  nurseEntity().animator->setController("idle pose_0");
  // The next patient may come while this one is still walking to the counter.
  *f_.free = true;
  leaving_ = treated;
  walkOut(rules_.wayOut[0]);
}

EntityRef BedMechanics::currentPatient() const {
  if (*f_.free) return {};
  return *f_.patient;
}

void appendBedNeeds(int bedNumber, int mission, const BedNeedTemplates& t, std::vector<EntityRef>& list) {
  using T = BedNeedTemplates;
  static constexpr EntityRef T::*kTemplate[] = {&T::bpmachine, &T::examineRoom, &T::bandage,   &T::cotton,
                                                &T::injection, &T::thermometer, &T::stethascope, &T::medicine,
                                                &T::rayObject, &T::blood,       &T::OT};  // in BedNeed's order
  const MissionRow* row = missionRow(mission);
  if (!row) return;
  for (BedNeed need : row->bedNeeds[bedNumber == 1 ? 0 : 1]) list.push_back(t.*kTemplate[static_cast<size_t>(need)]);
}

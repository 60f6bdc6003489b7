#include "stations/room_door.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/mission_state.h"
#include "mission/mission_table.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/counter.h"
#include "stations/door_timer.h"

using namespace engine;

namespace {
Move& record(EntityRef patient) { return *patient->script<Move>(); }

// The station the patient leaves can be tapped again; its need icon goes with it.
void leave(const char* station, EntityRef patient) {
  find(station)->collider->enabled = true;
  walk::dropNeedIcon(patient);
}
// From another room's door: that room can take its next patient while this one walks over.
void leaveDoor(const char* room, EntityRef patient) {
  walk::dropNeedIcon(patient);
  find(room)->collider->enabled = true;
  patient->animator->enabled = true;
}
}  // namespace

void RoomDoor::setUp() {
  *f_.free = true;
  *f_.doorSprite = spriteOf(owner_->self());
  if (*f_.doorSprite) door::makeRoom((*f_.doorSprite)->sprite, *f_.closedoor, *f_.opendoor);
  if (f_.light && *f_.light && (*f_.light)->sprite) door::makeRoom((*f_.light)->sprite->sprite, *f_.redLight, *f_.greenLight);
  // The room reaches the chairs and beds it takes patients from on every accepted tap.
  bed1_ = find("bed1")->ref();
  bed2_ = find("bed2")->ref();
  chair1_ = find("DaigonistChair")->ref();
  chair2_ = find("DaigonistChair2")->ref();
}

void RoomDoor::update() {
  doorTimer();
  tap();
}

bool* RoomDoor::sourceFree(RoomSource s) const {
  switch (s) {
    case RoomSource::Bed1:
      return &bed1_->script<bed>()->_bedFree1;
    case RoomSource::Bed2:
      return &bed2_->script<bed2>()->_bedFree2;
    case RoomSource::Chair1:
      return &chair1_->script<DaigonistChair>()->_chairFree1;
    case RoomSource::Chair2:
      return &chair2_->script<DaigonistChair2>()->_chairFree2;
    case RoomSource::Door:
      break;
  }
  return nullptr;
}

const RoomEntry* RoomDoor::entryFor(const Move& m) const {
  for (const RoomEntry& e : rules_.entries)
    if (m.moveState == e.moveState && m.*e.flag) return &e;
  return nullptr;
}

bool RoomDoor::takes(const Move& m) const {
  const RoomEntry* in = entryFor(m);
  if (!*f_.free || !in) return false;
  const bool* src = sourceFree(in->source);
  return !src || !*src;
}

void RoomDoor::tap() {
  if (!game().pointerDown()) return;
  game().pick(*f_.hit);
  if (!*f_.hit || !*f_.free) return;
  if (rules_.entityName ? f_.hit->name != rules_.entityName : f_.hit->tag != rules_.tag) return;
  GamePlay& play = GamePlay::instance();
  if (!play.patientClicked) return;
  EntityRef p = play.patientClicked;
  *f_.patient = p;
  play.patientClicked = {};

  const RoomEntry* in = entryFor(record(p));
  if (!in) return;
  bool* src = sourceFree(in->source);
  if (!src) {
    // On from another room's door: no station to free.
    *f_.free = false;
    walkIn(*in->walkIn);
    return;
  }
  if (in->animatorOnFirst) p->animator->enabled = true;
  if (*src) return;
  *f_.free = false;
  walkIn(*in->walkIn);
  p->animator->enabled = true;
  // The chair or bed takes its next patient at once, not when this one reaches the door.
  *src = true;
}

void RoomDoor::walkIn(const RoomLeg& leg) { chain::walk(*this, *f_.patient, leg, owner_->entity()); }

// The room is free again as soon as its door opens, so a second patient can start the way
// out while the first is still on it; each leg acts on the patient whose leg ended.
void RoomDoor::walkOut(const RoomLeg& leg) {
  const auto index = static_cast<int>(&leg - rules_.wayOut.data());
  EntityRef p;
  if (index == 0) {
    *f_.running = false;
    p = *f_.patient;
    for (bool Move::*stays : rules_.staysFor)
      if (record(p).*stays) return;
    wayOut_.begin(p);
  } else {
    p = wayOut_.ended(index, static_cast<int>(rules_.wayOut.size()) - 1);
  }
  chain::walk(*this, p, leg, owner_->entity());
}

void RoomDoor::doorChange() {
  atDoor_ = {};  // a firing still owed to a patient who left the door is this one's now
  if (f_.light) (*f_.light)->sprite->sprite = *f_.redLight;
  door::close(*f_.patient, **f_.doorSprite, *f_.closedoor, *f_.running, *f_.sum);
}

void RoomDoor::open() {
  door::open(**f_.doorSprite, *f_.opendoor, *f_.sum);
  if (f_.light) (*f_.light)->sprite->sprite = *f_.greenLight;
}

void RoomDoor::doorTimer() {
  if (!door::due(*f_.running, *f_.sum)) return;
  if (atDoor_) {
    secondFiring();
    return;
  }
  EntityRef p = *f_.patient;
  if (rules_.leavingTag) p->tag = rules_.leavingTag;
  p->setActive(true);
  if (rules_.unflipAtOpen) p->sprite->flipX = false;
  const FurtherNeed* further = rules_.further;
  const int drawn = further ? randomRange(1, further->drawEnd) : 1;
  Move& m = record(p);
  const MissionRow* row = missionRow(missionState().number);
  if (further && row && further->givenIn(*row) && m.moveState == further->forState) {
    if (drawn == 1) {
      m.moveState = MoveState::Treated;
      walkOut(rules_.wayOut[0]);
    } else {
      atDoor_ = p;
      owner_->startSequence(giveFurtherNeed());
    }
  } else {
    walkOut(rules_.wayOut[0]);
  }
  *f_.free = true;
  open();
}

// The timer runs on for 4 s after a further need. If the patient is still waiting at the
// door, that firing shows it unflipped and stops the timer; if another station has taken it
// meanwhile, the firing must touch neither that patient nor one the room took in since.
void RoomDoor::secondFiring() {
  EntityRef waiting = atDoor_;
  atDoor_ = {};
  if (!door::stillWaiting(waiting, *f_.patient, rules_.doorTag)) {
    *f_.running = false;
    *f_.sum = 0;
    return;
  }
  waiting->setActive(true);
  waiting->sprite->flipX = false;
  randomRange(1, rules_.further->drawEnd);  // drawn and ignored, as in every firing
  walkOut(rules_.wayOut[0]);                // stops the timer; the patient stays at the door
  *f_.free = true;
  open();
}

Task RoomDoor::giveFurtherNeed() {
  EntityRef patient = *f_.patient;
  co_await wait(0);
  const std::vector<EntityRef>& list = *f_.needList;
  EntityRef icon = walk::showNeed(patient, list[static_cast<size_t>(randomRange(0, static_cast<int>(list.size())))]);
  // Nobody else goes in until another station has taken this patient.
  owner_->self().collider->enabled = false;
  patient->animator->enabled = false;
  const FurtherNeed& f = *rules_.further;
  if (f.drawOrder != chain::kKeep) patient->sprite->sortingOrder = f.drawOrder;
  Move& m = record(patient);
  if (icon->tag == "bloodtest" || icon->tag == "xray") {
    m.*f.labFlag = true;
    m.moveState = f.labState;
  } else if (icon->tag == "operationTheater" && f.theatreFlag) {
    m.*f.theatreFlag = true;
    m.moveState = f.theatreState;
    patient->sprite->flipX = true;
  }
}

void RoomDoor::leaveBed1(RoomDoor&, EntityRef p) { leave("bed1", p); }
void RoomDoor::leaveBed2(RoomDoor&, EntityRef p) { leave("bed2", p); }
void RoomDoor::leaveChair1(RoomDoor&, EntityRef p) { leave("DaigonistChair", p); }
void RoomDoor::leaveChair2(RoomDoor&, EntityRef p) { leave("DaigonistChair2", p); }
void RoomDoor::leaveChair1Unlocking(RoomDoor& room, EntityRef p) {
  leave("DaigonistChair", p);
  room.chair1_->script<DaigonistChair>()->stopDoubleClick = false;
}
void RoomDoor::leaveChair2Unlocking(RoomDoor& room, EntityRef p) {
  leave("DaigonistChair2", p);
  room.chair2_->script<DaigonistChair2>()->stopDoubleClick2 = false;
}
void RoomDoor::leaveRoomDoor(RoomDoor&, EntityRef p) { leaveDoor("E.Room", p); }
void RoomDoor::leaveTheatreDoor(RoomDoor&, EntityRef p) { leaveDoor("operation Theatre", p); }

void RoomDoor::backToCounter(RoomDoor& room, EntityRef p) { standAtCounter(*room.owner_, p, chain::kSide); }

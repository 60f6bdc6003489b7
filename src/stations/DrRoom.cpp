#include "stations/DrRoom.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "screens/missionpage.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/door_timer.h"

using namespace engine;

void DrRoom::declare(ScriptDecl<DrRoom>& d) {
  d.field("PatientsInRoom", &DrRoom::PatientsInRoom)
      .field("RoomFree", &DrRoom::RoomFree)
      .field("mynurse", &DrRoom::mynurse)
      .field("doorSprite", &DrRoom::doorSprite)
      .field("closedoor", &DrRoom::closedoor)
      .field("opendoor", &DrRoom::opendoor)
      .field("_forOpenDoor", &DrRoom::_forOpenDoor)
      .field("mytime", &DrRoom::mytime)
      .field("blood", &DrRoom::blood)
      .field("x_ray", &DrRoom::x_ray)
      .field("ot", &DrRoom::ot)
      .field("RoomList", &DrRoom::RoomList)
      .step("MoveForRoom", &DrRoom::MoveForRoom)
      .step("for2", &DrRoom::for2)
      .step("MoveForRoom2", &DrRoom::MoveForRoom2)
      .step("MoveForRoom3", &DrRoom::MoveForRoom3)
      .step("Chair1toRoom", &DrRoom::Chair1toRoom)
      .step("mychair1next", &DrRoom::mychair1next)
      .step("Chair2toRoom", &DrRoom::Chair2toRoom)
      .step("mynext", &DrRoom::mynext)
      .step("doorChange", &DrRoom::doorChange)
      .step("forPharmacy", &DrRoom::forPharmacy)
      .step("path2front", &DrRoom::path2front)
      .step("path3side", &DrRoom::path3side)
      .step("backsprite", &DrRoom::backsprite);
}

void DrRoom::start() {
  RoomFree = true;
  mynurse = find("nurse");
  doorSprite = spriteOf(self());
  mybed1 = find("bed1")->scriptRef<bed>();
  mybed2 = find("bed2")->scriptRef<bed2>();
  myChair1 = find("DaigonistChair")->scriptRef<DaigonistChair>();
  myChair2 = find("DaigonistChair2")->scriptRef<DaigonistChair2>();
  // Three in five further needs go to the theatre.
  if (missionpage::missionno >= 30 && missionpage::missionno <= 60)
    for (EntityRef need : {ot, x_ray, ot, blood, ot}) RoomList.push_back(need);
}

void DrRoom::update() {
  doorTimer();
  tap();
}

void DrRoom::doorTimer() {
  if (!door::due(_forOpenDoor, mytime)) return;
  if (atDoor_) {
    secondFiring();
    return;
  }
  PatientsInRoom->setActive(true);
  PatientsInRoom->sprite->flipX = false;
  int drawn = randomRange(1, 4);
  Move& m = *PatientsInRoom->script<Move>();
  if (missionpage::missionno >= 30 && m.moveState == 4) {
    if (drawn == 1) {
      m.moveState = 10;
      forPharmacy();
    } else {
      atDoor_ = PatientsInRoom;
      startSequence(generatenew());
    }
  } else {
    forPharmacy();
  }
  RoomFree = true;
  door::open(*doorSprite, opendoor, mytime);
}

// The timer runs on for 4 s after a further need. If the patient is still waiting at the
// door, that firing shows it unflipped and stops the timer; if the laboratory or the
// theatre has taken it meanwhile, the firing must touch neither that patient nor one the
// room took in since.
void DrRoom::secondFiring() {
  EntityRef waiting = atDoor_;
  atDoor_ = {};
  if (!door::stillWaiting(waiting, PatientsInRoom, "RoomSick")) {
    _forOpenDoor = false;
    mytime = 0;
    return;
  }
  PatientsInRoom->setActive(true);
  PatientsInRoom->sprite->flipX = false;
  randomRange(1, 4);  // drawn and ignored, as in every firing
  forPharmacy();      // stops the timer; the patient stays for the laboratory or theatre
  RoomFree = true;
  door::open(*doorSprite, opendoor, mytime);
}

void DrRoom::tap() {
  if (!game().pointerDown()) return;
  hit = game().pick();
  if (!hit || hit.name != "E.Room" || !RoomFree) return;
  GamePlay& play = GamePlay::instance();
  if (!play.patientClicked) return;
  PatientsInRoom = play.patientClicked;
  play.patientClicked = {};

  auto in = entryFor(*PatientsInRoom->script<Move>());
  if (!in) return;
  PatientsInRoom->animator->enabled = true;
  if (*in->sourceFree) return;
  RoomFree = false;
  (this->*in->walkIn)();
  PatientsInRoom->animator->enabled = true;
  // The chair or bed takes its next patient at once, not when this one reaches the door.
  *in->sourceFree = true;
}

std::optional<DrRoom::Entry> DrRoom::entryFor(const Move& m) const {
  if (m.moveState != 4) return std::nullopt;
  if (m.sickForRoomfromBed1) return Entry{&mybed1->_bedFree1, &DrRoom::MoveForRoom};
  if (m.sickForRoomfromBed2) return Entry{&mybed2->_bedFree2, &DrRoom::MoveForRoom2};
  if (m.chair1_drRoom) return Entry{&myChair1->_chairFree1, &DrRoom::Chair1toRoom};
  if (m.chair2_drRoom) return Entry{&myChair2->_chairFree2, &DrRoom::Chair2toRoom};
  return std::nullopt;
}

bool DrRoom::takes(const Move& m) const {
  auto in = entryFor(m);
  return RoomFree && in && !*in->sourceFree;
}

void DrRoom::MoveForRoom() {
  find("bed1")->collider->enabled = true;
  walk::set(PatientsInRoom, "animations/front_");
  walk::along(PatientsInRoom, "bed1-frontDR", 1.0f, "for2", entity());
  walk::dropNeedIcon(PatientsInRoom);
}

void DrRoom::for2() {
  PatientsInRoom->tag = "RoomSick";
  PatientsInRoom->sprite->flipX = true;
  walk::set(PatientsInRoom, "animations/side_");
  walk::along(PatientsInRoom, "bed1-sideDRnear", 1.8f, "doorChange", entity());
}

void DrRoom::MoveForRoom2() {
  find("bed2")->collider->enabled = true;
  walk::set(PatientsInRoom, "animations/front_");
  walk::along(PatientsInRoom, "bed2-frontDR", 1.0f, "MoveForRoom3", entity());
  walk::dropNeedIcon(PatientsInRoom);
}

void DrRoom::MoveForRoom3() {
  PatientsInRoom->tag = "RoomSick";
  PatientsInRoom->sprite->flipX = true;
  walk::set(PatientsInRoom, "animations/side_");
  walk::along(PatientsInRoom, "bed2-sideDRnear", 1.8f, "doorChange", entity());
}

void DrRoom::Chair1toRoom() {
  find("DaigonistChair")->collider->enabled = true;
  walk::set(PatientsInRoom, "animations/front_");
  walk::along(PatientsInRoom, "D1-Dr1", 1.0f, "mychair1next", entity());
  walk::dropNeedIcon(PatientsInRoom);
}

void DrRoom::mychair1next() {
  PatientsInRoom->tag = "RoomSick";
  PatientsInRoom->sprite->flipX = true;
  walk::set(PatientsInRoom, "animations/side_");
  walk::along(PatientsInRoom, "D1-Dr2", 1.8f, "doorChange", entity());
}

void DrRoom::Chair2toRoom() {
  find("DaigonistChair2")->collider->enabled = true;
  walk::set(PatientsInRoom, "animations/front_");
  walk::along(PatientsInRoom, "D2-Dr1", 1.0f, "mynext", entity());
  walk::dropNeedIcon(PatientsInRoom);
}

void DrRoom::mynext() {
  PatientsInRoom->tag = "RoomSick";
  PatientsInRoom->sprite->flipX = true;
  walk::set(PatientsInRoom, "animations/side_");
  walk::along(PatientsInRoom, "D2-Dr2", 1.8f, "doorChange", entity());
}

void DrRoom::doorChange() {
  atDoor_ = {};  // a firing still owed to a patient who left the door is this one's now
  door::close(PatientsInRoom, *doorSprite, closedoor, _forOpenDoor, mytime);
}

Task DrRoom::generatenew() {
  EntityRef patient = PatientsInRoom;
  co_await wait(0);
  EntityRef icon = walk::showNeed(patient, RoomList[static_cast<size_t>(randomRange(0, static_cast<int>(RoomList.size())))]);
  // Nobody else goes in until the laboratory or the theatre has taken this patient.
  self().collider->enabled = false;
  patient->animator->enabled = false;
  Move& m = *patient->script<Move>();
  if (icon->tag == "bloodtest" || icon->tag == "xray") {
    m.Room_lab = true;
    m.moveState = 61;
  } else if (icon->tag == "operationTheater") {
    m.Room_OT = true;
    m.moveState = 71;
    patient->sprite->flipX = true;
  }
}

void DrRoom::forPharmacy() {
  _forOpenDoor = false;
  Move& m = *PatientsInRoom->script<Move>();
  if (m.Room_lab || m.Room_OT) return;
  wayOut_.begin(PatientsInRoom);
  walk::set(PatientsInRoom, "animations/side_");
  walk::along(PatientsInRoom, "DRroom-Pharmacyside", 2.0f, "path2front", entity());
}

void DrRoom::path2front() {
  EntityRef p = wayOut_.ended(1, 3);
  p->sprite->sortingOrder = 6;
  walk::set(p, "animations/front_");
  walk::along(p, "Pharmacyfront", 1.5f, "path3side", entity());
}

void DrRoom::path3side() {
  EntityRef p = wayOut_.ended(2, 3);
  walk::set(p, "animations/side_");
  p->tag = "forExit";
  walk::along(p, "Pharmacyside2", 0.8f, "backsprite", entity());
}

void DrRoom::backsprite() {
  EntityRef p = wayOut_.ended(3, 3);
  walk::backToViewer(p);
  startSequence(waitForExit(p));
}

Task DrRoom::waitForExit(EntityRef patient) {
  co_await wait(2);
  patient->animator->enabled = true;
  walk::set(patient, "animations/side_");
  patient->script<Move>()->moveState = 5;
}

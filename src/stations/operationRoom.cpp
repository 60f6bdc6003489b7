#include "stations/operationRoom.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "screens/missionpage.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/door_timer.h"

using namespace engine;

void operationRoom::declare(ScriptDecl<operationRoom>& d) {
  d.field("OTFree", &operationRoom::OTFree)
      .field("lightObject", &operationRoom::lightObject)
      .field("X_ray", &operationRoom::X_ray)
      .field("bloodtest", &operationRoom::bloodtest)
      .field("oprationPateints", &operationRoom::oprationPateints)
      .field("doorSprite", &operationRoom::doorSprite)
      .field("closedoor", &operationRoom::closedoor)
      .field("opendoor", &operationRoom::opendoor)
      .field("Greenlight", &operationRoom::Greenlight)
      .field("RedLight", &operationRoom::RedLight)
      .field("OtList", &operationRoom::OtList)
      .field("_forOpenDoor", &operationRoom::_forOpenDoor)
      .field("mytime", &operationRoom::mytime)
      .step("MoveForOT1", &operationRoom::MoveForOT1)
      .step("for2", &operationRoom::for2)
      .step("MoveForOT2", &operationRoom::MoveForOT2)
      .step("nextfor2", &operationRoom::nextfor2)
      .step("MoveFromChair1", &operationRoom::MoveFromChair1)
      .step("chair1", &operationRoom::chair1)
      .step("MoveFromChair2", &operationRoom::MoveFromChair2)
      .step("next", &operationRoom::next)
      .step("RoomtoOT", &operationRoom::RoomtoOT)
      .step("doorChange", &operationRoom::doorChange)
      .step("forPharmacy", &operationRoom::forPharmacy)
      .step("path2front", &operationRoom::path2front)
      .step("path3side", &operationRoom::path3side)
      .step("backsprite", &operationRoom::backsprite);
}

void operationRoom::start() {
  OTFree = true;
  doorSprite = spriteOf(self());
  mybed1 = find("bed1")->scriptRef<bed>();
  mybed2 = find("bed2")->scriptRef<bed2>();
  myChair1 = find("DaigonistChair")->scriptRef<DaigonistChair>();
  myChair2 = find("DaigonistChair2")->scriptRef<DaigonistChair2>();
  OtList.push_back(X_ray);
  OtList.push_back(bloodtest);
}

void operationRoom::update() {
  doorTimer();
  tap();
}

void operationRoom::doorTimer() {
  if (!door::due(_forOpenDoor, mytime)) return;
  if (atDoor_) {
    secondFiring();
    return;
  }
  oprationPateints->setActive(true);
  OTFree = true;
  door::open(*doorSprite, opendoor, mytime);
  lightObject->sprite->sprite = Greenlight;
  oprationPateints->sprite->flipX = false;
  int drawn = randomRange(1, 3);
  Move& m = *oprationPateints->script<Move>();
  if (missionpage::missionno < 40 || m.moveState != 7) {
    forPharmacy();
  } else if (drawn == 2) {
    atDoor_ = oprationPateints;
    startSequence(generateLab());
  } else {
    m.moveState = 10;
    forPharmacy();
  }
}

// The timer runs on for 4 s after a laboratory need. If the patient still waits at the
// door, that firing shows it unflipped and stops the timer; if the laboratory has taken
// it meanwhile, the firing must touch neither that patient nor one the theatre took since.
void operationRoom::secondFiring() {
  EntityRef waiting = atDoor_;
  atDoor_ = {};
  if (!door::stillWaiting(waiting, oprationPateints, "OTSick")) {
    _forOpenDoor = false;
    mytime = 0;
    return;
  }
  oprationPateints->setActive(true);
  OTFree = true;
  door::open(*doorSprite, opendoor, mytime);
  lightObject->sprite->sprite = Greenlight;
  oprationPateints->sprite->flipX = false;
  randomRange(1, 3);  // drawn and ignored, as in every firing
  forPharmacy();      // stops the timer; the patient stays for the laboratory
}

void operationRoom::tap() {
  if (!game().pointerDown()) return;
  hit = game().pick();
  if (!hit || hit.tag != "operationTheater" || !OTFree) return;
  GamePlay& play = GamePlay::instance();
  if (!play.patientClicked) return;
  oprationPateints = play.patientClicked;
  play.patientClicked = {};

  auto in = entryFor(*oprationPateints->script<Move>());
  if (!in) return;
  if (!in->sourceFree) {
    OTFree = false;
    oprationPateints->sprite->flipX = true;
    (this->*in->walkIn)();
    return;
  }
  if (in->walkIn == &operationRoom::MoveForOT1) oprationPateints->animator->enabled = true;
  bool* sourceFree = in->sourceFree;
  if (*sourceFree) return;
  OTFree = false;
  (this->*in->walkIn)();
  oprationPateints->animator->enabled = true;
  // The bed or chair takes its next patient at once.
  *sourceFree = true;
}

std::optional<operationRoom::Entry> operationRoom::entryFor(const Move& m) const {
  if (m.moveState == 7 && m.sickForRoomfromBed1) return Entry{&mybed1->_bedFree1, &operationRoom::MoveForOT1};
  if (m.moveState == 7 && m.sickForRoomfromBed2) return Entry{&mybed2->_bedFree2, &operationRoom::MoveForOT2};
  if (m.moveState == 7 && m.OT_chair1) return Entry{&myChair1->_chairFree1, &operationRoom::MoveFromChair1};
  if (m.moveState == 7 && m.OT_chair2) return Entry{&myChair2->_chairFree2, &operationRoom::MoveFromChair2};
  if (m.moveState == 71 && m.Room_OT) return Entry{nullptr, &operationRoom::RoomtoOT};
  return std::nullopt;
}

bool operationRoom::takes(const Move& m) const {
  auto in = entryFor(m);
  return OTFree && in && (!in->sourceFree || !*in->sourceFree);
}

void operationRoom::MoveForOT1() {
  find("bed1")->collider->enabled = true;
  walk::set(oprationPateints, "animations/front_");
  walk::along(oprationPateints, "bed1-frontOT", 1.0f, "for2", entity());
  walk::dropNeedIcon(oprationPateints);
}

void operationRoom::for2() {
  oprationPateints->tag = "OTSick";
  oprationPateints->sprite->flipX = true;
  oprationPateints->sprite->sortingOrder = 0;
  walk::set(oprationPateints, "animations/side_");
  walk::along(oprationPateints, "bed1-sideOTnear", 2.0f, "doorChange", entity());
}

void operationRoom::MoveForOT2() {
  find("bed2")->collider->enabled = true;
  walk::set(oprationPateints, "animations/front_");
  walk::along(oprationPateints, "bed2-frontOT", 1.0f, "nextfor2", entity());
  walk::dropNeedIcon(oprationPateints);
}

void operationRoom::nextfor2() {
  oprationPateints->tag = "OTSick";
  oprationPateints->sprite->flipX = true;
  oprationPateints->sprite->sortingOrder = 2;
  walk::set(oprationPateints, "animations/side_");
  walk::along(oprationPateints, "bed2-sideOTnear", 2.0f, "doorChange", entity());
}

void operationRoom::MoveFromChair1() {
  find("DaigonistChair")->collider->enabled = true;
  oprationPateints->sprite->flipX = true;
  walk::set(oprationPateints, "animations/front_");
  walk::along(oprationPateints, "D1-OT1", 1.0f, "chair1", entity());
  walk::dropNeedIcon(oprationPateints);
  myChair1->stopDoubleClick = false;
}

void operationRoom::chair1() {
  oprationPateints->tag = "OTSick";
  walk::set(oprationPateints, "animations/side_");
  walk::along(oprationPateints, "D1-Ot2", 2.0f, "doorChange", entity());
}

void operationRoom::MoveFromChair2() {
  find("DaigonistChair2")->collider->enabled = true;
  oprationPateints->sprite->flipX = true;
  walk::set(oprationPateints, "animations/front_");
  walk::along(oprationPateints, "D2-OT1", 1.0f, "next", entity());
  walk::dropNeedIcon(oprationPateints);
  myChair2->stopDoubleClick2 = false;
}

void operationRoom::next() {
  oprationPateints->tag = "OTSick";
  walk::set(oprationPateints, "animations/side_");
  walk::along(oprationPateints, "D2-Ot2", 2.0f, "doorChange", entity());
}

void operationRoom::RoomtoOT() {
  oprationPateints->tag = "OTSick";
  oprationPateints->sprite->sortingOrder = 0;
  oprationPateints->sprite->flipX = true;
  walk::dropNeedIcon(oprationPateints);
  // The room can take its next patient while this one walks over.
  find("E.Room")->collider->enabled = true;
  oprationPateints->animator->enabled = true;
  walk::set(oprationPateints, "animations/side_");
  walk::along(oprationPateints, "Room-OT", 2.0f, "doorChange", entity());
}

void operationRoom::doorChange() {
  atDoor_ = {};  // a firing still owed to a patient who left the door is this one's now
  lightObject->sprite->sprite = RedLight;
  door::close(oprationPateints, *doorSprite, closedoor, _forOpenDoor, mytime);
}

Task operationRoom::generateLab() {
  EntityRef patient = oprationPateints;
  co_await wait(0);
  EntityRef icon = walk::showNeed(patient, OtList[static_cast<size_t>(randomRange(0, static_cast<int>(OtList.size())))]);
  // Nobody else goes in until the laboratory has taken this patient.
  self().collider->enabled = false;
  patient->animator->enabled = false;
  patient->sprite->sortingOrder = -1;
  if (icon->tag == "bloodtest" || icon->tag == "xray") {
    Move& m = *patient->script<Move>();
    m.OT_lab = true;
    m.moveState = 62;
  }
}

void operationRoom::forPharmacy() {
  _forOpenDoor = false;
  if (oprationPateints->script<Move>()->OT_lab) return;
  wayOut_.begin(oprationPateints);
  oprationPateints->sprite->sortingOrder = 0;
  oprationPateints->sprite->flipX = false;
  walk::set(oprationPateints, "animations/side_");
  walk::along(oprationPateints, "OT-Pharmacyside", 2.6f, "path2front", entity());
}

void operationRoom::path2front() {
  EntityRef p = wayOut_.ended(1, 3);
  p->tag = "OTRelease";
  p->sprite->sortingOrder = 6;
  walk::set(p, "animations/front_");
  walk::along(p, "Pharmacyfront", 1.5f, "path3side", entity());
}

void operationRoom::path3side() {
  EntityRef p = wayOut_.ended(2, 3);
  p->sprite->flipX = false;
  walk::set(p, "animations/side_");
  walk::along(p, "Pharmacyside2", 0.8f, "backsprite", entity());
}

void operationRoom::backsprite() {
  EntityRef p = wayOut_.ended(3, 3);
  walk::backToViewer(p);
  startSequence(waitForExit(p));
}

Task operationRoom::waitForExit(EntityRef patient) {
  co_await wait(2);
  patient->animator->enabled = true;
  walk::set(patient, "animations/side_");
  patient->script<Move>()->moveState = 5;
}

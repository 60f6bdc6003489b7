#include "stations/myLab.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/door_timer.h"

using namespace engine;

void myLab::declare(ScriptDecl<myLab>& d) {
  d.field("LabFree", &myLab::LabFree)
      .field("PatientsInlab", &myLab::PatientsInlab)
      .field("doorSprite", &myLab::doorSprite)
      .field("closedoor", &myLab::closedoor)
      .field("opendoor", &myLab::opendoor)
      .field("_forOpenDoor", &myLab::_forOpenDoor)
      .field("mytime", &myLab::mytime)
      .step("bed1toLab", &myLab::bed1toLab)
      .step("for2", &myLab::for2)
      .step("bed2toLab", &myLab::bed2toLab)
      .step("nextfor2", &myLab::nextfor2)
      .step("chair1toLab", &myLab::chair1toLab)
      .step("MoveForLab3", &myLab::MoveForLab3)
      .step("chair2toLab", &myLab::chair2toLab)
      .step("MoveForlab", &myLab::MoveForlab)
      .step("RoomtoLab", &myLab::RoomtoLab)
      .step("OttoLab", &myLab::OttoLab)
      .step("doorChange", &myLab::doorChange)
      .step("forPharmacy", &myLab::forPharmacy)
      .step("path2front", &myLab::path2front)
      .step("path3side", &myLab::path3side)
      .step("backsprite", &myLab::backsprite);
}

void myLab::start() {
  LabFree = true;
  doorSprite = spriteOf(self());
  mybed1 = find("bed1")->scriptRef<bed>();
  mybed2 = find("bed2")->scriptRef<bed2>();
  myChair1 = find("DaigonistChair")->scriptRef<DaigonistChair>();
  myChair2 = find("DaigonistChair2")->scriptRef<DaigonistChair2>();
}

void myLab::update() {
  doorTimer();
  tap();
}

void myLab::doorTimer() {
  if (!door::due(_forOpenDoor, mytime)) return;
  PatientsInlab->tag = "freeLab";
  PatientsInlab->setActive(true);
  if (findWithTag("freeLab")) forPharmacy();
  LabFree = true;
  door::open(*doorSprite, opendoor, mytime);
}

void myLab::tap() {
  if (!game().pointerDown()) return;
  hit = game().pick();
  if (!hit || hit.tag != "lab" || !LabFree) return;
  GamePlay& play = GamePlay::instance();
  if (!play.patientClicked) return;
  PatientsInlab = play.patientClicked;
  play.patientClicked = {};

  Move& m = *PatientsInlab->script<Move>();
  auto in = entryFor(m);
  if (!in) return;
  if (!in->sourceFree) {
    // On from the examination room or the theatre: no station to free.
    LabFree = false;
    if (in->walkIn == &myLab::RoomtoLab) PatientsInlab->sprite->flipX = false;
    (this->*in->walkIn)();
    return;
  }
  if (in->walkIn == &myLab::bed1toLab) PatientsInlab->animator->enabled = true;
  bool* sourceFree = in->sourceFree;
  if (*sourceFree) return;
  LabFree = false;
  (this->*in->walkIn)();
  PatientsInlab->animator->enabled = true;
  // The bed or chair takes its next patient at once.
  *sourceFree = true;
}

std::optional<myLab::Entry> myLab::entryFor(const Move& m) const {
  if (m.moveState == 6 && m.sickForRoomfromBed1) return Entry{&mybed1->_bedFree1, &myLab::bed1toLab};
  if (m.moveState == 6 && m.sickForRoomfromBed2) return Entry{&mybed2->_bedFree2, &myLab::bed2toLab};
  if (m.moveState == 6 && m.Lab_chair1) return Entry{&myChair1->_chairFree1, &myLab::chair1toLab};
  if (m.moveState == 6 && m.Lab_chair2) return Entry{&myChair2->_chairFree2, &myLab::chair2toLab};
  if (m.moveState == 61 && m.Room_lab) return Entry{nullptr, &myLab::RoomtoLab};
  if (m.moveState == 62 && m.OT_lab) return Entry{nullptr, &myLab::OttoLab};
  return std::nullopt;
}

bool myLab::takes(const Move& m) const {
  auto in = entryFor(m);
  return LabFree && in && (!in->sourceFree || !*in->sourceFree);
}

void myLab::bed1toLab() {
  find("bed1")->collider->enabled = true;
  walk::set(PatientsInlab, "animations/front_");
  walk::along(PatientsInlab, "bed1-frontLab", 1.7f, "for2", entity());
  walk::dropNeedIcon(PatientsInlab);
}

void myLab::for2() {
  PatientsInlab->tag = "LabSick";
  PatientsInlab->sprite->flipX = false;
  PatientsInlab->sprite->sortingOrder = 2;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "bed1-sidelab", 2.3f, "doorChange", entity());
}

void myLab::bed2toLab() {
  find("bed2")->collider->enabled = true;
  walk::set(PatientsInlab, "animations/front_");
  walk::along(PatientsInlab, "bed2-frontLab", 1.7f, "nextfor2", entity());
  walk::dropNeedIcon(PatientsInlab);
}

void myLab::nextfor2() {
  PatientsInlab->tag = "LabSick";
  PatientsInlab->sprite->flipX = false;
  PatientsInlab->sprite->sortingOrder = 2;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "bed2-sidelab", 2.3f, "doorChange", entity());
}

void myLab::chair1toLab() {
  find("DaigonistChair")->collider->enabled = true;
  myChair1->stopDoubleClick = false;
  walk::set(PatientsInlab, "animations/front_");
  walk::along(PatientsInlab, "FRONTLAB", 1.0f, "MoveForLab3", entity());
  walk::dropNeedIcon(PatientsInlab);
}

void myLab::MoveForLab3() {
  PatientsInlab->tag = "LabSick";
  PatientsInlab->sprite->flipX = false;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "sideLab", 1.8f, "doorChange", entity());
}

void myLab::chair2toLab() {
  find("DaigonistChair2")->collider->enabled = true;
  myChair2->stopDoubleClick2 = false;
  walk::set(PatientsInlab, "animations/front_");
  walk::along(PatientsInlab, "D2FRONTLAB", 1.0f, "MoveForlab", entity());
  walk::dropNeedIcon(PatientsInlab);
}

void myLab::MoveForlab() {
  PatientsInlab->tag = "LabSick";
  PatientsInlab->sprite->flipX = false;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "D2sideLab", 1.8f, "doorChange", entity());
}

void myLab::RoomtoLab() {
  PatientsInlab->tag = "LabSick";
  PatientsInlab->sprite->flipX = false;
  walk::dropNeedIcon(PatientsInlab);
  // The room can take its next patient while this one walks over.
  find("E.Room")->collider->enabled = true;
  PatientsInlab->animator->enabled = true;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "Room-sidelab", 3.4f, "doorChange", entity());
}

void myLab::OttoLab() {
  PatientsInlab->tag = "LabSick";
  PatientsInlab->sprite->sortingOrder = 2;
  walk::dropNeedIcon(PatientsInlab);
  find("operation Theatre")->collider->enabled = true;
  PatientsInlab->animator->enabled = true;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "OT-Lab", 4.0f, "doorChange", entity());
}

void myLab::doorChange() { door::close(PatientsInlab, *doorSprite, closedoor, _forOpenDoor, mytime); }

void myLab::forPharmacy() {
  _forOpenDoor = false;
  wayOut_.begin(PatientsInlab);
  PatientsInlab->sprite->flipX = true;
  walk::set(PatientsInlab, "animations/side_");
  walk::along(PatientsInlab, "LAB-pharmacyside", 2.0f, "path2front", entity());
}

void myLab::path2front() {
  EntityRef p = wayOut_.ended(1, 3);
  p->sprite->sortingOrder = 6;
  walk::set(p, "animations/front_");
  walk::along(p, "Pharmacyfront", 1.5f, "path3side", entity());
}

void myLab::path3side() {
  EntityRef p = wayOut_.ended(2, 3);
  p->sprite->flipX = false;
  walk::set(p, "animations/side_");
  p->tag = "labRelease";
  walk::along(p, "Pharmacyside2", 1.3f, "backsprite", entity());
}

void myLab::backsprite() {
  EntityRef p = wayOut_.ended(3, 3);
  walk::backToViewer(p);
  startSequence(waitForExit(p));
}

Task myLab::waitForExit(EntityRef patient) {
  co_await wait(2);
  patient->animator->enabled = true;
  walk::set(patient, "animations/side_");
  patient->script<Move>()->moveState = 5;
}

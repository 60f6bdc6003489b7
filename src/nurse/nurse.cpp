#include "nurse/nurse.h"

#include <algorithm>
#include <array>

#include "mission/Move.h"
#include "mission/RefusalCue.h"
#include "nurse/eventaryshow.h"
#include "screens/pause.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"

using namespace engine;

struct nurse::RouteStep {
  const char* name;
  int route;
  const char* path;
  bool reversed;
  float seconds;
  const char* animation;
  int flip;       // 1 true, 0 false, -1 unchanged
  int drawOrder;  // -1 unchanged
  const char* next;
};

enum class HandOver { Cupboard, Chair1, Chair2, Bed1, Bed2 };

struct nurse::Arrival {
  int position;
  bool animatorOff;
  HandOver then;
};

namespace {
#define NURSE_STEP_ROW(route, step, path, rev, secs, set, flip, order, next) \
  {#step, route, path, rev, secs, set, flip, order, #next},
constexpr nurse::RouteStep kSteps[] = {NURSE_ROUTE_STEPS(NURSE_STEP_ROW)};
#undef NURSE_STEP_ROW

enum StepIndex : size_t {
#define NURSE_STEP_INDEX(route, step, ...) kStep_##step,
  NURSE_ROUTE_STEPS(NURSE_STEP_INDEX)
#undef NURSE_STEP_INDEX
};

// The first row of each route is the one an order starts.
constexpr bool startsRoute(size_t i) { return i == 0 || kSteps[i - 1].route != kSteps[i].route; }

struct Equipment {
  const char* name;
  EntityRef nurse::*field;
};
const std::array<Equipment, 7> kEquipment{{{"thermometer", &nurse::thermo},
                                           {"injection", &nurse::injection},
                                           {"cotton", &nurse::cotton},
                                           {"medicine", &nurse::medicine},
                                           {"stethoscope", &nurse::stetho},
                                           {"trayBandage", &nurse::bandage},
                                           {"BP", &nurse::bpMachine}}};

const char* const kSlots[] = {"eventary1", "eventary2", "eventary3"};

// The patient that a station is dealing with, if it carries the station's tag and waits for
// her. A patient that has left the station may still carry the tag; it is not the
// station's patient any more, so it is never the one looked at.
template <class Station>
Move* waitingAt(const char* stationName, const char* tag, bool Move::*treatment, int stateLo, int stateHi) {
  EntityRef station = find(stationName);
  Station* st = station ? station->script<Station>() : nullptr;
  EntityRef p = st ? st->currentPatient() : EntityRef{};
  if (!p || p->tag != tag) return nullptr;
  Move* m = p->script<Move>();
  return m && m->*treatment && m->moveState >= stateLo && m->moveState <= stateHi ? m : nullptr;
}
}  // namespace

void nurse::declare(ScriptDecl<nurse>& d) {
  d.field("myRenderer", &nurse::myRenderer)
      .field("BackVeiw", &nurse::BackVeiw)
      .field("sideVeiw", &nurse::sideVeiw)
      .field("thermo", &nurse::thermo)
      .field("bandage", &nurse::bandage)
      .field("injection", &nurse::injection)
      .field("stetho", &nurse::stetho)
      .field("cotton", &nurse::cotton)
      .field("bpMachine", &nurse::bpMachine)
      .field("medicine", &nurse::medicine)
      .field("Eventrylist", &nurse::Eventrylist)
      .field("StopRepeatMovement", &nurse::StopRepeatMovement)
      .field("myTreatmentObjects", &nurse::myTreatmentObjects)
      .field("mysprite", &nurse::mysprite)
      .field("animNurse", &nurse::animNurse)
      .field("animPateint", &nurse::animPateint)
      .field("path", &nurse::path)
      .field("_addListTime", &nurse::_addListTime)
      .field("reSpawn", &nurse::reSpawn)
      .field("_MaxInventorySize", &nurse::_MaxInventorySize)
      .field("myaudio", &nurse::myaudio)
      .step("RefreshSprite", &nurse::RefreshSprite);
#define NURSE_REGISTER_STEP(route, name, ...) d.step(#name, &nurse::name);
  NURSE_ROUTE_STEPS(NURSE_REGISTER_STEP)
#undef NURSE_REGISTER_STEP
#define NURSE_REGISTER_ARRIVAL(name, ...) d.step(#name, &nurse::name);
  NURSE_ARRIVAL_STEPS(NURSE_REGISTER_ARRIVAL)
#undef NURSE_REGISTER_ARRIVAL
}

#define NURSE_DEFINE_STEP(route, step, ...) \
  void nurse::step() { walk(kSteps[kStep_##step]); }
NURSE_ROUTE_STEPS(NURSE_DEFINE_STEP)
#undef NURSE_DEFINE_STEP
#define NURSE_DEFINE_ARRIVAL(step, code, off, then) \
  void nurse::step() { arrive({code, off, HandOver::then}); }
NURSE_ARRIVAL_STEPS(NURSE_DEFINE_ARRIVAL)
#undef NURSE_DEFINE_ARRIVAL

void nurse::resetStatics() {
  _IsonEventry = _IsonChair1 = _IsonChair2 = _IsonBed1 = _IsonBed2 = false;
  _IsonTreatment = false;
  handControl = false;
}

nurse& nurse::instance() {
  nurse* n = find("nurse")->script<nurse>();
  if (!n) throwNoneHandle("nurse on \"nurse\"");
  return *n;
}

void nurse::awake() {
  // The flags outlive the last mission; every mission begins with her at chair 1.
  _IsonChair1 = true;
  _IsonChair2 = _IsonEventry = _IsonBed1 = _IsonBed2 = false;
  _IsonTreatment = false;
}

void nurse::start() {
  reSpawn = findWithTag("Respawn");
  StopRepeatMovement = true;
  myRenderer = spriteOf(self());
  animNurse = animatorOf(self());
  animNurse->setController("idle pose_0");
  _MaxInventorySize = 3;
  myaudio = audioOf(*find("hospital bg"));
}

void nurse::update() {
  if (pause::_pause) {
    pauseTweens(entity());
    animNurse->speed = 0;
    return;
  }
  resumeTweens(entity());
  const std::string& state = animNurse->stateName();
  if (state == "Treatment")
    animNurse->speed = 0.4f;
  else if (state == "idle")
    animNurse->speed = 0.1f;
  else if (state == "backNurse" || state == "sideMove" || state == "nurseFront")
    animNurse->speed = 1;
  takeOrders();
}

void nurse::takeOrders() {
  if (_IsonTreatment || !game().pointerDown()) return;
  hit = game().pick();
  if (!hit) return;

  if (StopRepeatMovement)
    for (const Equipment& e : kEquipment)
      if (hit.name == e.name) {
        AddToInventory(this->*e.field);
        myTreatmentObjects = this->*e.field;
        if (hit.name == "thermometer") handControl = true;
      }

  // A slot drops its item even while she walks.
  for (int i = 0; i < 3; ++i)
    if (hit.name == kSlots[i]) RemoveFromInventory(i);

  if (!StopRepeatMovement) return;

  if (hit.tag == "daignosechair" && waitingAt<DaigonistChair>("DaigonistChair", "chairsick", &Move::TreatmentonChair, 1, 2)) {
    if (_IsonEventry)
      nurseReverseAlmiraMovement();
    else if (_IsonBed1)
      Bed1toChair1();
    else if (_IsonBed2)
      Bed2toChair1();
    else if (_IsonChair2)
      CHAIR2toCHAIR1();
  }
  if (hit.tag == "daignosechair2" &&
      waitingAt<DaigonistChair2>("DaigonistChair2", "chairsick2", &Move::TreatmentonChair2, 1, 2)) {
    if (_IsonEventry)
      almeeratochair2();
    else if (_IsonChair1)
      CHAIR1toCHAIR2();
    else if (_IsonBed1)
      Bed1toChair2();
    else if (_IsonBed2)
      Bed2toChair2();
  }
  if (hit.tag == "bed" && waitingAt<bed>("bed1", "bedsick", &Move::TreatmentOnBed, 3, 3)) {
    if (_IsonEventry)
      AlmiraToBed1();
    else if (_IsonChair1)
      Chair1ToBed1();
    else if (_IsonBed2)
      Bed2toBed1();
    else if (_IsonChair2)
      Chair2ToBed1();
  }
  if (hit.tag == "bed2" && waitingAt<bed2>("bed2", "bedsick2", &Move::TreatmentOnBed2, 3, 3)) {
    if (_IsonEventry)
      AlmiraToBed2();
    else if (_IsonBed1)
      Bed1toBed2();
    else if (_IsonChair1)
      Chair1ToBed2();
    else if (_IsonChair2)
      Chair2ToBed2();
  }
}

void nurse::OnCompleteMovement(int z) {
  if (z < 0 || z > 5) return;
  _IsonChair1 = z == 0;
  _IsonEventry = z == 1;
  _IsonBed1 = z == 2;
  _IsonBed2 = z == 3;
  _IsonChair2 = z == 4;
}

void nurse::AddToInventory(EntityRef toAdd) {
  if (_IsonEventry) {
    if (static_cast<int>(Eventrylist.size()) < _MaxInventorySize) {
      Eventrylist.push_back(toAdd);
      StopRepeatMovement = true;
      RefreshSprite();
    } else {
      myaudio->play();
      for (const char* slot : kSlots) shakePosition(find(slot), {0.05f, 0, 0}, 1);
      RefusalCue::at(toAdd, false);  // the full bag's own sound says it
      logDebug("nurse: inventory full");
    }
    return;
  }
  // Away from the cupboard she walks there first; the arrival collects myTreatmentObjects.
  if (_IsonBed1)
    AlmiraToBed1Back();
  else if (_IsonChair1)
    nurseAlmiraMovement();
  else if (_IsonBed2)
    AlmiraToBed2Back();
  else if (_IsonChair2)
    Chair2toAlmiraMovement();
}

void nurse::RemoveFromInventory(int toRemove) {
  if (toRemove < 0 || toRemove >= static_cast<int>(Eventrylist.size())) return;
  Eventrylist.erase(Eventrylist.begin() + toRemove);
  RefreshSprite();
}

void nurse::RefreshSprite() {
  eventaryshow* shown = reSpawn ? reSpawn->script<eventaryshow>() : nullptr;
  auto lacksSprite = [](const EntityRef& e) { return !e || !e->sprite; };
  bool damaged = !shown || shown->ImageEventrylist.size() < static_cast<size_t>(std::max(_MaxInventorySize, 0)) ||
                 std::any_of(shown->ImageEventrylist.begin(), shown->ImageEventrylist.end(), lacksSprite) ||
                 std::any_of(Eventrylist.begin(), Eventrylist.end(), lacksSprite);
  if (damaged) {
    logInfo("nurse: RefreshSprite abandoned: the inventory slots or the carried tools lack their sprites");
    return;
  }
  eventaryshow& slots = *shown;
  for (int i = 0; i < _MaxInventorySize; ++i) {
    size_t k = static_cast<size_t>(i);
    mysprite = k < Eventrylist.size() ? Eventrylist[k]->sprite->sprite : std::string();
    slots.ImageEventrylist.at(k)->sprite->sprite = mysprite;
  }
}

void nurse::walk(const RouteStep& step) {
  OnCompleteMovement(5);
  if (startsRoute(static_cast<size_t>(&step - kSteps))) {
    animNurse->enabled = true;
    StopRepeatMovement = false;
  }
  if (step.flip >= 0) myRenderer->flipX = step.flip == 1;
  if (step.drawOrder >= 0) myRenderer->sortingOrder = step.drawOrder;
  animNurse->setController(step.animation);
  MoveArgs m;
  m.path = step.path;
  m.reverse = step.reversed;
  m.time = step.seconds;
  m.easetype = kEaseLinear;
  m.onComplete = step.next;
  m.oncompleteTarget = entity();
  moveAlongPath(entity(), m);
}

void nurse::arrive(const Arrival& a) {
  StopRepeatMovement = true;
  OnCompleteMovement(a.position);
  if (a.animatorOff) animNurse->enabled = false;
  switch (a.then) {
    case HandOver::Cupboard:
      AddToInventory(myTreatmentObjects);
      break;
    case HandOver::Chair1:
      find("DaigonistChair")->script<DaigonistChair>()->CheckTreatmentPoint();
      break;
    case HandOver::Chair2:
      find("DaigonistChair2")->script<DaigonistChair2>()->CheckTreatmentPoint2();
      break;
    case HandOver::Bed1:
      find("bed1")->script<bed>()->CheckTreatmentPointForBed();
      break;
    case HandOver::Bed2:
      find("bed2")->script<bed2>()->CheckTreatmentPointForBed();
      break;
  }
}

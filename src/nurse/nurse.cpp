#include "nurse/nurse.h"

#include <algorithm>
#include <array>

#include "mission/BusyCue.h"
#include "mission/RefusalCue.h"
#include "nurse/eventaryshow.h"
#include "nurse/route_table.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

namespace {
// A tool's entity name and the nurse's field that holds it, so one loop can serve all the tools.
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

// A slot's index here is also the index in Eventrylist of the tool it shows.
const char* const kSlots[] = {"eventary1", "eventary2", "eventary3"};

// A tap on a station's collider (by its tag) asks that station whether its patient waits
// for her; the station sends her with comeTo.
struct StationOrder {
  const char* tag;
  const char* station;
};
const StationOrder kStationOrders[] = {
    {"daignosechair", "DaigonistChair"}, {"daignosechair2", "DaigonistChair2"}, {"bed", "bed1"}, {"bed2", "bed2"}};

// Where she arrives, by position code, the station that takes over and its step (none at
// the cupboard). Kept as strings: they are called on every arrival.
struct HandOver {
  std::string station, step;
};
// The rows are indexed by Place and must keep that enum's order; the empty row 1 is the cupboard.
const HandOver& handOverAt(nurse::Place place) {
  static const HandOver kHandOvers[] = {{"DaigonistChair", "CheckTreatmentPoint"},
                                        {},
                                        {"bed1", "CheckTreatmentPointForBed"},
                                        {"bed2", "CheckTreatmentPointForBed"},
                                        {"DaigonistChair2", "CheckTreatmentPoint2"}};
  return kHandOvers[static_cast<int>(place)];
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
  // Legs and arrivals become named steps, because a move's end finds what follows by its name.
  chain::declareLegs(d, &nurse::walk, nurse_routes::kLegs);
  for (const Arrival& a : nurse_routes::kArrivals) d.step(a.step, &nurse::arrive, a);
}

nurse& nurse::instance() {
  nurse* n = find("nurse")->script<nurse>();
  if (!n) throwNoneHandle("nurse on \"nurse\"");
  return *n;
}

void nurse::awake() {
  // Every mission begins with her at chair 1.
  place() = Place::Chair1;
}

void nurse::start() {
  reSpawn = findWithTag("Respawn");
  StopRepeatMovement = true;
  myRenderer = spriteOf(self());
  animNurse = animatorOf(self());
  animNurse->setController("idle pose_0");
  // Set before makeRoom(), which reserves the bag by this size.
  _MaxInventorySize = 3;
  myaudio = audioOf(*find("hospital bg"));
  makeRoom();
}

// Room for a full bag and for any tool's picture in the slots, so that collecting a tool
// copies it in place.
void nurse::makeRoom() {
  Eventrylist.reserve(static_cast<size_t>(_MaxInventorySize));
  size_t longest = 0;
  for (const Equipment& e : kEquipment)
    if (EntityRef tool = this->*e.field; tool && tool->sprite) longest = std::max(longest, tool->sprite->sprite.size());
  mysprite.reserve(longest);
  for (const char* slot : kSlots)
    if (EntityRef s = find(slot); s && s->sprite) s->sprite->sprite.reserve(longest);
}

void nurse::update() {
  if (missionState().paused) {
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

// A tap she cannot take now is not queued; it is answered at once with the busy cue.
void nurse::takeOrders() {
  if (!game().pointerDown()) return;
  game().pick(hit);
  if (!hit) return;

  for (const Equipment& e : kEquipment)
    if (hit.name == e.name) {
      if (busy()) {
        BusyCue::at(hit.entity);
        continue;
      }
      AddToInventory(this->*e.field);
      myTreatmentObjects = this->*e.field;
      if (hit.name == "thermometer") handControl = true;
    }

  // A slot drops its item even while she walks, not while she treats.
  for (int i = 0; i < 3; ++i)
    if (hit.name == kSlots[i]) {
      if (!_IsonTreatment)
        RemoveFromInventory(i);
      else if (i < static_cast<int>(Eventrylist.size()))
        BusyCue::at(hit.entity);
    }

  // The station asks whether its patient waits for her, and sends her (comeTo) if so.
  for (const StationOrder& o : kStationOrders)
    if (hit.tag == o.tag)
      if (EntityRef station = find(o.station)) runStep(*station, "sendNurse");
}

bool nurse::carries(const std::string& tag) const {
  return std::any_of(Eventrylist.begin(), Eventrylist.end(), [&](const EntityRef& item) { return item && item->tag == tag; });
}

void nurse::comeTo(Place to) {
  if (busy()) {
    BusyCue::at(hit.entity);
    return;
  }
  for (const nurse_routes::Route& r : nurse_routes::kRoutes)
    if (r.to == to && r.from == place()) {
      walk(*r.first);
      return;
    }
}

void nurse::OnCompleteMovement(int z) {
  if (z < 0 || z > static_cast<int>(Place::Walking)) return;
  place() = static_cast<Place>(z);
}

void nurse::AddToInventory(EntityRef toAdd) {
  if (_IsonEventry()) {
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
  comeTo(Place::Cupboard);
}

// Later tools move down a slot: dropping index 0 of three puts the old 1 and 2 at 0 and 1. An
// index with no tool is ignored.
void nurse::RemoveFromInventory(int toRemove) {
  if (toRemove < 0 || toRemove >= static_cast<int>(Eventrylist.size())) return;
  Eventrylist.erase(Eventrylist.begin() + toRemove);
  RefreshSprite();
}

// Everything is checked before the first slot is written, so a missing sprite leaves the whole row
// as it was, not half redrawn.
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
  // Slots beyond the last tool get an empty picture name: with two tools carried, index 2 is
  // cleared.
  for (int i = 0; i < _MaxInventorySize; ++i) {
    size_t k = static_cast<size_t>(i);
    if (k < Eventrylist.size())
      mysprite = Eventrylist[k]->sprite->sprite;
    else
      mysprite.clear();
    slots.ImageEventrylist.at(k)->sprite->sprite = mysprite;
  }
}

// Runs as the extra of a route's first leg, before its looks are set. Most arrivals switch her
// animator off, so it must come on again for the walk.
void nurse::startRoute(nurse& n, EntityRef) {
  n.animNurse->enabled = true;
  n.StopRepeatMovement = false;
}

void nurse::walk(const chain::Leg<nurse>& leg) {
  place() = Place::Walking;
  chain::walk(*this, entity(), leg, entity());
}

void nurse::arrive(const Arrival& a) {
  StopRepeatMovement = true;
  place() = a.at;
  if (a.animatorOff) animNurse->enabled = false;
  const HandOver& to = handOverAt(a.at);
  if (to.station.empty())
    AddToInventory(myTreatmentObjects);
  else
    runStep(*find(to.station), to.step);
}

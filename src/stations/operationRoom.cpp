#include "stations/operationRoom.h"

#include "platform/core/script_fields.h"
#include "stations/theatre_steps.h"

using namespace engine;

namespace {
// A patient with OT_lab set stays at the door: when the second firing starts the way out, walkOut
// stops the timer and returns before any walk.
const RoomRules kRules{.entityName = nullptr,
                       .tag = "operationTheater",
                       .entries = theatre_steps::kEntries,
                       .wayOut = theatre_steps::kWayOut,
                       .doorTag = "OTSick",
                       .staysFor = {&Move::OT_lab},
                       .further = &theatre_steps::kFurther,
                       .leavingTag = nullptr,
                       .unflipAtOpen = true};
}  // namespace

void operationRoom::declare(ScriptDecl<operationRoom>& d) {
  declareShared(d, kRules, theatre_steps::kWalkIn);
  d.field("OTFree", &operationRoom::OTFree)
      .field("lightObject", &operationRoom::lightObject)
      .field("X_ray", &operationRoom::X_ray)
      .field("bloodtest", &operationRoom::bloodtest)
      .field("oprationPateints", &operationRoom::oprationPateints)
      .field("Greenlight", &operationRoom::Greenlight)
      .field("RedLight", &operationRoom::RedLight)
      .field("OtList", &operationRoom::OtList);
}

operationRoom::operationRoom() : ClosedRoom(kRules) {
  bindDoor({.patient = &oprationPateints,
            .free = &OTFree,
            .needList = &OtList,
            .light = &lightObject,
            .redLight = &RedLight,
            .greenLight = &Greenlight});
}

void operationRoom::start() {
  door_.setUp();
  // Appended to whatever OtList already holds; with just these two, giveFurtherNeed draws index 0
  // or 1.
  OtList.push_back(X_ray);
  OtList.push_back(bloodtest);
}

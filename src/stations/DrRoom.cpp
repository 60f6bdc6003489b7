#include "stations/DrRoom.h"

#include "mission/mission_table.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"
#include "stations/dr_room_steps.h"

using namespace engine;

namespace {
const RoomRules kRules{.entityName = "E.Room",
                       .tag = nullptr,
                       .entries = dr_room_steps::kEntries,
                       .wayOut = dr_room_steps::kWayOut,
                       .doorTag = "RoomSick",
                       .staysFor = {&Move::Room_lab, &Move::Room_OT},
                       .further = &dr_room_steps::kFurther,
                       .leavingTag = nullptr,
                       .unflipAtOpen = true};
}  // namespace

void DrRoom::declare(ScriptDecl<DrRoom>& d) {
  declareShared(d, kRules, dr_room_steps::kWalkIn);
  d.field("PatientsInRoom", &DrRoom::PatientsInRoom)
      .field("RoomFree", &DrRoom::RoomFree)
      .field("mynurse", &DrRoom::mynurse)
      .field("blood", &DrRoom::blood)
      .field("x_ray", &DrRoom::x_ray)
      .field("ot", &DrRoom::ot)
      .field("RoomList", &DrRoom::RoomList);
}

DrRoom::DrRoom() : ClosedRoom(kRules) { bindDoor({.patient = &PatientsInRoom, .free = &RoomFree, .needList = &RoomList}); }

void DrRoom::start() {
  door_.setUp();
  mynurse = find("nurse");
  const MissionRow* row = missionRow(missionState().number);
  if (!row) return;
  const EntityRef templates[] = {blood, x_ray, ot};  // in RoomNeed's order
  for (RoomNeed need : row->roomFurtherNeeds) RoomList.push_back(templates[static_cast<size_t>(need)]);
}

#include "tutorials/room_hint.h"

#include <algorithm>

#include "mission/GamePlay.h"
#include "stations/DrRoom.h"
#include "stations/myLab.h"
#include "stations/operationRoom.h"

using namespace engine;

namespace {

template <class Room, bool Room::*free>
bool freeFlag(Entity& room) {
  const Room* r = room.script<Room>();
  return !r || r->*free;
}

// Whether a patient's shown need icon (a station hangs it as the second child) asks for one
// of `tags`.
bool aPatientAsksFor(const std::vector<std::string_view>& tags) {
  for (EntityRef p : GamePlay::patientlist) {
    if (!p || p->childCount() < 2) continue;
    EntityRef icon = p->child(1);
    if (icon && icon->activeInHierarchy() && std::find(tags.begin(), tags.end(), icon->tag) != tags.end()) return true;
  }
  return false;
}

}  // namespace

const RoomHintRule kExaminationRoomHintRule{"HintShownExaminationRoom", {"E.Room"}, "E.Room", nullptr,
                                            freeFlag<DrRoom, &DrRoom::RoomFree>};
const RoomHintRule kLaboratoryHintRule{"HintShownLaboratory", {"bloodtest", "xray"}, nullptr, "lab", freeFlag<myLab, &myLab::LabFree>};
const RoomHintRule kTheatreHintRule{"HintShownTheatre", {"operationTheater"}, nullptr, "operationTheater",
                                    freeFlag<operationRoom, &operationRoom::OTFree>};

void RoomHintWatch::update(const RoomHintRule& rule, bool hintUp, bool& show, bool& hide) {
  if (!readShown_) {
    readShown_ = true;
    shown_ = prefs().has(rule.shownKey);
    room_ = rule.roomName ? find(rule.roomName) : findWithTag(rule.roomTag);
  }
  if (!shown_ && aPatientAsksFor(rule.needTags)) {
    shown_ = true;
    prefs().raiseInt(rule.shownKey, 1);
    show = true;
  }
  const bool roomFree = !room_ || rule.roomFree(*room_);
  if (hintUp && roomWasFree_ && !roomFree) hide = true;
  roomWasFree_ = roomFree;
}

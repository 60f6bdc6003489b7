#include "tutorials/room_hint.h"

#include "mission/shown_needs.h"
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
  if (!shown_ && aPatientShowsNeed(rule.needTags)) {
    shown_ = true;
    prefs().raiseInt(rule.shownKey, 1);
    show = true;
  }
  const bool roomFree = !room_ || rule.roomFree(*room_);
  if (hintUp && roomWasFree_ && !roomFree) hide = true;
  roomWasFree_ = roomFree;
}

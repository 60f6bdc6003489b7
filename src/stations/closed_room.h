#pragma once
// What the three closed rooms are alike in: the door's fields and the door handling. Each
// room derives from this with its own rules (RoomRules and its table) and adds the fields
// it names its own way.
#include <string>

#include "platform/platform.h"
#include "stations/room_door.h"

template <class Self>
class ClosedRoom : public engine::ScriptOf<Self> {
 protected:
  engine::PickHit hit;
  engine::Ref<engine::SpriteRenderer> doorSprite;  // the room's own sprite shows the door

 public:
  std::string closedoor;  // door pictures
  std::string opendoor;

 protected:
  bool _forOpenDoor = false;  // the door timer runs
  float mytime = 0;           // the door timer's sum

 public:
  void update() override { door_.update(); }

  void walkIn(const RoomLeg& leg) { door_.walkIn(leg); }
  void walkOut(const RoomLeg& leg) { door_.walkOut(leg); }
  void doorChange() { door_.doorChange(); }

  // Whether a tap on the room now takes the selected patient with this record.
  bool takes(const Move& m) const { return door_.takes(m); }
  // No patient inside or on the way in.
  bool empty() const { return door_.free(); }

 protected:
  explicit ClosedRoom(const RoomRules& rules) : door_(rules) {}

  static void declareShared(engine::ScriptDecl<Self>& d, const RoomRules& rules, std::span<const RoomLeg> walkIn) {
    using B = ClosedRoom;
    d.template field<engine::Ref<engine::SpriteRenderer>>("doorSprite", &B::doorSprite)
        .template field<std::string>("closedoor", &B::closedoor)
        .template field<std::string>("opendoor", &B::opendoor)
        .template field<bool>("_forOpenDoor", &B::_forOpenDoor)
        .template field<float>("mytime", &B::mytime)
        .step("doorChange", &B::doorChange);
    chain::declareLegs(d, &B::walkIn, walkIn);
    chain::declareLegs(d, &B::walkOut, rules.wayOut);
  }

  // The door handling reaches the room's fields; `own` are those the room names its own way.
  void bindDoor(RoomFields own) {
    own.hit = &hit;
    own.doorSprite = &doorSprite;
    own.closedoor = &closedoor;
    own.opendoor = &opendoor;
    own.running = &_forOpenDoor;
    own.sum = &mytime;
    door_.bind(*this, own);
  }

  RoomDoor door_;
};

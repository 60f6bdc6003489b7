#pragma once
// The examination room "E.Room": takes one referred patient at a time from a diagnostic
// chair or a bed, hides it behind the door for a while, then sends it out past the pharmacy
// or, from mission 30, gives it a further need for the laboratory or the theatre.
#include <vector>

#include "platform/platform.h"
#include "stations/closed_room.h"

class DrRoom : public ClosedRoom<DrRoom> {
 public:
  static constexpr const char* kTypeName = "DrRoom";
  static void declare(engine::ScriptDecl<DrRoom>& d);

 private:
  engine::EntityRef PatientsInRoom;  // walking in, inside, or waiting at the door

 public:
  bool RoomFree = false;

 private:
  engine::EntityRef mynurse;

 public:
  engine::EntityRef blood, x_ray, ot;  // need templates for the further need
  std::vector<engine::EntityRef> RoomList;

  DrRoom();
  void start() override;
  engine::Task generatenew() { return door_.giveFurtherNeed(); }
};

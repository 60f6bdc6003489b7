#pragma once
// The examination room "E.Room": takes one referred patient at a time from a diagnostic
// chair or a bed, hides it behind the door for a while, then sends it out past the pharmacy
// or, from mission 30, gives it a further need for the laboratory or the theatre.
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "stations/door_walkers.h"

class bed;
class bed2;
class DaigonistChair;
class DaigonistChair2;
class Move;

class DrRoom : public engine::ScriptOf<DrRoom> {
 public:
  static constexpr const char* kTypeName = "DrRoom";
  static void declare(engine::ScriptDecl<DrRoom>& d);

 private:
  engine::EntityRef PatientsInRoom;  // walking in, inside, or waiting at the door
  engine::PickHit hit;

 public:
  bool RoomFree = false;

 private:
  engine::EntityRef mynurse;
  engine::Ref<engine::SpriteRenderer> doorSprite;

 public:
  std::string closedoor;  // door pictures
  std::string opendoor;

 private:
  bool _forOpenDoor = false;
  float mytime = 0;

 public:
  engine::EntityRef blood, x_ray, ot;     // need templates for the further need
  std::vector<engine::EntityRef> RoomList;

 private:
  engine::Ref<bed> mybed1;
  engine::Ref<bed2> mybed2;
  engine::Ref<DaigonistChair> myChair1;
  engine::Ref<DaigonistChair2> myChair2;

 public:
  void start() override;
  void update() override;

  // Walk in (completion steps, called by name).
  void MoveForRoom();
  void for2();
  void MoveForRoom2();
  void MoveForRoom3();
  void Chair1toRoom();
  void mychair1next();
  void Chair2toRoom();
  void mynext();
  void doorChange();
  // Way out.
  void forPharmacy();
  void path2front();
  void path3side();
  void backsprite();

  engine::Task generatenew();
  engine::Task waitForExit(engine::EntityRef patient);

  // Whether a tap on the room now takes the selected patient with this record.
  bool takes(const Move& m) const;

 private:
  // The way in for a patient with this record and the station it leaves; none for one the
  // room never takes.
  struct Entry {
    bool* sourceFree;
    void (DrRoom::*walkIn)();
  };
  std::optional<Entry> entryFor(const Move& m) const;
  void doorTimer();
  void tap();
  void secondFiring();

  engine::EntityRef atDoor_;  // the patient given a further need, until it leaves the door
  WayOut wayOut_;
};

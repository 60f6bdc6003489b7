#pragma once
// The operation theatre "operation Theatre" (tag "operationTheater"): takes patients from
// the chairs, the beds and the examination-room door; from mission 40 a patient that came
// from a chair or a bed may be sent on to the laboratory. The light shows red while the
// door is closed and green once it opens.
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

class operationRoom : public engine::ScriptOf<operationRoom> {
 public:
  static constexpr const char* kTypeName = "operationRoom";
  static void declare(engine::ScriptDecl<operationRoom>& d);

 private:
  engine::PickHit hit;

 public:
  bool OTFree = false;
  engine::EntityRef lightObject;
  engine::EntityRef X_ray, bloodtest;  // need templates for the further need

 private:
  engine::EntityRef oprationPateints;
  engine::Ref<engine::SpriteRenderer> doorSprite;

 public:
  std::string closedoor;
  std::string opendoor;
  std::string Greenlight;
  std::string RedLight;
  std::vector<engine::EntityRef> OtList;

 private:
  bool _forOpenDoor = false;
  float mytime = 0;
  engine::Ref<bed> mybed1;
  engine::Ref<bed2> mybed2;
  engine::Ref<DaigonistChair> myChair1;
  engine::Ref<DaigonistChair2> myChair2;

 public:
  void start() override;
  void update() override;

  // Walk in (completion steps, called by name).
  void MoveForOT1();
  void for2();
  void MoveForOT2();
  void nextfor2();
  void MoveFromChair1();
  void chair1();
  void MoveFromChair2();
  void next();
  void RoomtoOT();
  void doorChange();
  // Way out.
  void forPharmacy();
  void path2front();
  void path3side();
  void backsprite();

  engine::Task generateLab();
  engine::Task waitForExit(engine::EntityRef patient);

  // Whether a tap on the theatre now takes the selected patient with this record.
  bool takes(const Move& m) const;

 private:
  // The way in for a patient with this record; `sourceFree` is none for one that comes on
  // from the examination room.
  struct Entry {
    bool* sourceFree;
    void (operationRoom::*walkIn)();
  };
  std::optional<Entry> entryFor(const Move& m) const;
  void doorTimer();
  void tap();
  void secondFiring();

  engine::EntityRef atDoor_;  // the patient given a laboratory need, until it leaves the door
  WayOut wayOut_;
};

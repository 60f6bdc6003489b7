#pragma once
// The laboratory (tag "lab"): blood tests and X-rays for patients from the chairs, the beds,
// the examination-room door and the theatre door. A visit here always ends with the way out.
#include <optional>
#include <string>

#include "platform/platform.h"
#include "stations/door_walkers.h"

class bed;
class bed2;
class DaigonistChair;
class DaigonistChair2;
class Move;

class myLab : public engine::ScriptOf<myLab> {
 public:
  static constexpr const char* kTypeName = "myLab";
  static void declare(engine::ScriptDecl<myLab>& d);

 private:
  engine::PickHit hit;

 public:
  bool LabFree = false;

 private:
  engine::EntityRef PatientsInlab;
  engine::Ref<engine::SpriteRenderer> doorSprite;

 public:
  std::string closedoor;
  std::string opendoor;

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
  void bed1toLab();
  void for2();
  void bed2toLab();
  void nextfor2();
  void chair1toLab();
  void MoveForLab3();
  void chair2toLab();
  void MoveForlab();
  void RoomtoLab();
  void OttoLab();
  void doorChange();
  // Way out.
  void forPharmacy();
  void path2front();
  void path3side();
  void backsprite();

  engine::Task waitForExit(engine::EntityRef patient);

  // Whether a tap on the laboratory now takes the selected patient with this record.
  bool takes(const Move& m) const;

 private:
  void doorTimer();
  // The way in for a patient with this record; `sourceFree` is none where the patient
  // comes on from a room and no station is freed.
  struct Entry {
    bool* sourceFree;
    void (myLab::*walkIn)();
  };
  std::optional<Entry> entryFor(const Move& m) const;
  void tap();

  WayOut wayOut_;
};

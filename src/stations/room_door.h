#pragma once
// What the three closed rooms (examination room, laboratory, theatre) share: the tap that
// takes a selected patient from a chair, a bed or another room's door, the walk in, the door
// that hides the patient for 4 s, the further need some rooms give at the door, and the way
// out past the pharmacy. Each room keeps its own fields under its own names and hands them
// here with the rules in which the rooms differ (RoomRules, and its table in *_steps.h).
#include <span>
#include <string>
#include <vector>

#include "mission/walk_chain.h"
#include "platform/platform.h"
#include "stations/door_walkers.h"

class Move;
struct MissionRow;
class RoomDoor;
using RoomLeg = chain::Leg<RoomDoor>;

// Where a patient comes from; a patient from another room's door frees no station.
enum class RoomSource { Bed1, Bed2, Chair1, Chair2, Door };

// One way in: the patient's state and route flag, where it comes from, the walk's first leg.
struct RoomEntry {
  int moveState;
  bool Move::*flag;
  RoomSource source;
  const RoomLeg* walkIn;
  bool animatorOnFirst;  // the patient's animator goes on even if the source is already free
};

// The further need given at the door, drawn from the room's list.
struct FurtherNeed {
  bool (*givenIn)(const MissionRow& row);  // whether the mission's rules give one
  int forState;     // only for a patient in this state
  int drawEnd;      // the draw is 1 to drawEnd - 1; 1 lets the patient leave
  bool Move::*labFlag;
  int labState;
  bool Move::*theatreFlag;  // none: the room gives no theatre need
  int theatreState;
  int drawOrder;  // the waiting patient's draw order; chain::kKeep: unchanged
};

struct RoomRules {
  const char* entityName;  // what the tap must hit, by name (the examination room) ...
  const char* tag;         // ... or by tag
  std::span<const RoomEntry> entries;
  std::span<const RoomLeg> wayOut;
  const char* doorTag;  // the patient's tag while the room is its station
  // Flags that keep a patient at the door when the way out starts.
  std::vector<bool Move::*> staysFor;
  const FurtherNeed* further;  // none: the room only ever lets the patient out
  const char* leavingTag;      // set when the door opens; none: unchanged
  bool unflipAtOpen;
};

// The room's own fields, as the door handling reaches them.
struct RoomFields {
  engine::EntityRef* patient = nullptr;
  engine::PickHit* hit = nullptr;
  bool* free = nullptr;
  engine::Ref<engine::SpriteRenderer>* doorSprite = nullptr;
  std::string* closedoor = nullptr;
  std::string* opendoor = nullptr;
  bool* running = nullptr;  // _forOpenDoor
  float* sum = nullptr;     // mytime
  std::vector<engine::EntityRef>* needList = nullptr;  // the further needs
  // The theatre's light: red while the door is closed, green once it opens.
  engine::EntityRef* light = nullptr;
  std::string* redLight = nullptr;
  std::string* greenLight = nullptr;
};

class RoomDoor {
 public:
  explicit RoomDoor(const RoomRules& rules) : rules_(rules) {}
  void bind(engine::Script& owner, const RoomFields& fields) {
    owner_ = &owner;
    f_ = fields;
  }

  void setUp();
  void update();
  // Whether a tap on the room now takes the selected patient with this record.
  bool takes(const Move& m) const;
  bool free() const { return *f_.free; }

  void walkIn(const RoomLeg& leg);
  void walkOut(const RoomLeg& leg);
  void doorChange();
  // Draws the further need of a patient kept at the door.
  engine::Task giveFurtherNeed();

  // What the legs do besides walking.
  static void leaveBed1(RoomDoor& room, engine::EntityRef patient);
  static void leaveBed2(RoomDoor& room, engine::EntityRef patient);
  static void leaveChair1(RoomDoor& room, engine::EntityRef patient);
  static void leaveChair2(RoomDoor& room, engine::EntityRef patient);
  static void leaveChair1Unlocking(RoomDoor& room, engine::EntityRef patient);
  static void leaveChair2Unlocking(RoomDoor& room, engine::EntityRef patient);
  static void leaveRoomDoor(RoomDoor& room, engine::EntityRef patient);
  static void leaveTheatreDoor(RoomDoor& room, engine::EntityRef patient);
  static void backToCounter(RoomDoor& room, engine::EntityRef patient);

 private:
  bool* sourceFree(RoomSource s) const;
  const RoomEntry* entryFor(const Move& m) const;
  void tap();
  void doorTimer();
  void secondFiring();
  void open();

  const RoomRules& rules_;
  engine::Script* owner_ = nullptr;
  RoomFields f_;
  engine::EntityRef bed1_, bed2_, chair1_, chair2_;
  engine::EntityRef atDoor_;  // the patient given a further need, until it leaves the door
  WayOut wayOut_;
};

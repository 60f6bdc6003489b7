#pragma once
// What the two beds share: the tap that takes a patient referred by a diagnostic chair,
// the walk from either chair, lying down, the need draw, the treatment check with the
// nurse and the way out past the pharmacy. Each bed keeps its own fields under its own
// names and hands them here with the rules in which the twins differ (BedRules).
#include <vector>

#include "platform/platform.h"

class Move;

enum class BedLook { Front, Side, Back };

// One walk from a diagnostic chair to the bed: front leg, side leg, back leg, then lying down.
struct BedWalkIn {
  int chair;  // 1 or 2: the diagnostic chair the patient comes from
  const char* frontPath;
  float frontTime;
  const char* sidePath;
  float sideTime;
  const char* backPath;
  float backTime;
  const char* sideStep;  // step names run when the previous leg ends
  const char* backStep;
  const char* lieStep;
  bool flipAfterSideStart;  // bed 2 sets the flip once more after the side leg starts
};

// One leg of the way out, from the bed to the counter.
struct BedWayOutLeg {
  const char* path;
  float time;
  const char* next;
  BedLook look;
  bool animatorOn;      // switch the patient's animator on before the leg
  bool flipOff;         // clear the flip before the leg
  int drawOrderAfter;   // -1: unchanged
};

struct BedRules {
  const char* entityName;   // what the tap must hit; how the nurse and the rooms find the bed
  const char* lyingTag;     // patient lying here ("bedsick")
  const char* leavingTag;   // patient treated here, on its way out ("freeBed1")
  engine::Vec3 lyingPosition;
  bool flipWhileLying;
  bool Move::*roomFlag;       // set when the bed's need sends the patient to a room
  bool Move::*treatmentFlag;  // set while the patient waits for the nurse
  bool* nurseHere;            // the nurse's place flag for this bed
  BedWalkIn fromChair1, fromChair2;
  BedWayOutLeg wayOut[4];
};

// The bed's own fields, as the mechanics reach them.
struct BedFields {
  engine::EntityRef* patient = nullptr;
  engine::PickHit* hit = nullptr;
  bool* free = nullptr;
  engine::EntityRef* disease = nullptr;
  std::vector<engine::EntityRef>* needList = nullptr;
  engine::EntityRef* currentDisease = nullptr;
  engine::EntityRef* mynurse = nullptr;
};

class BedMechanics {
 public:
  explicit BedMechanics(const BedRules& rules) : rules_(rules) {}
  void bind(engine::Script& owner, const BedFields& fields) {
    owner_ = &owner;
    f_ = fields;
  }

  // Scene start, up to the need list (which each bed fills itself).
  void setUp();
  void tap();
  // Whether a tap on the bed now takes the selected patient with this record.
  bool takes(const Move& m) const;

  // Steps of the walk in; `walk` is the bed's fromChair1 or fromChair2.
  void walkFront(const BedWalkIn& walk);
  void walkSide(const BedWalkIn& walk);
  void walkBack(const BedWalkIn& walk);
  void lieDown();

  engine::Task drawNeed();
  engine::Task showNeed();
  void checkTreatment();

  engine::Task afterTreatment(engine::EntityRef treated);
  void wayOutLeg(int index);
  void backsprite();
  engine::Task waitForExit(engine::EntityRef leaving);

  // The patient lying on the bed or walking onto it; none while the bed is free.
  engine::EntityRef currentPatient() const;

 private:
  static bool takesRecord(const Move& m);
  Move& record(engine::EntityRef patient) const;
  engine::Entity& nurseEntity() const;
  void walk(engine::EntityRef who, const char* path, float time, const char* next);

  const BedRules& rules_;
  engine::Script* owner_ = nullptr;
  BedFields f_;
  // The treated patient on its way out. It may share the leaving tag with the next
  // patient treated here, so the way out holds it rather than finding it by tag.
  engine::EntityRef leaving_;
};

// The need templates of one bed, in the order its fields are declared.
struct BedNeedTemplates {
  engine::EntityRef bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine,
      rayObject, blood, OT;
};

// Appends the need list of bed 1 or bed 2 for `mission`, in the order the draw uses.
void appendBedNeeds(int bedNumber, int mission, const BedNeedTemplates& t, std::vector<engine::EntityRef>& list);

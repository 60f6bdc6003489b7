#pragma once
// What the two beds share: the tap that takes a patient referred by a diagnostic chair,
// the walk from either chair, lying down, the need draw, the treatment check with the
// nurse and the way out past the pharmacy. Each bed keeps its own fields under its own
// names and hands them here with the rules in which the twins differ (BedRules).
#include <span>
#include <vector>

#include "mission/walk_chain.h"
#include "platform/platform.h"
#include "stations/nurse_call.h"

class Move;
class BedMechanics;
using BedLeg = chain::Leg<BedMechanics>;

struct BedRules {
  const char* entityName;   // what the tap must hit; how the nurse and the rooms find the bed
  const char* leavingTag;   // patient treated here, on its way out ("freeBed1")
  engine::Vec3 lyingPosition;
  bool flipWhileLying;
  bool Move::*roomFlag;       // set when the bed's need sends the patient to a room
  bool Move::*treatmentFlag;  // set while the patient waits for the nurse
  std::span<const BedLeg> fromChair1;  // the walks in (bed_steps.h)
  std::span<const BedLeg> fromChair2;
  std::span<const BedLeg> wayOut;
  NurseCall nurseCall;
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

  // A leg of a walk in (on the bed's patient) or of the way out (on the leaving one).
  void walkIn(const BedLeg& leg);
  void walkOut(const BedLeg& leg);
  void sendNurse();

  engine::Task drawNeed();
  engine::Task showNeed();
  void checkTreatment();

  engine::Task afterTreatment(engine::EntityRef treated);

  // What the legs do besides walking.
  static void leaveChair1(BedMechanics&, engine::EntityRef patient);
  static void leaveChair2(BedMechanics&, engine::EntityRef patient);
  static void lieDown(BedMechanics& bed, engine::EntityRef patient);
  static void backToCounter(BedMechanics& bed, engine::EntityRef patient);

  // The patient lying on the bed or walking onto it; none while the bed is free.
  engine::EntityRef currentPatient() const;

 private:
  static bool takesRecord(const Move& m);
  Move& record(engine::EntityRef patient) const;
  engine::Entity& nurseEntity() const;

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

#pragma once
// What the two diagnostic chairs share: the tap that seats a selected patient, the walk
// in, the need draw, the treatment check with the nurse, the second need and the way out
// past the pharmacy. Each chair keeps its own fields under its own names and hands them
// here, together with the rules in which the chairs differ (ChairRules).
#include <span>
#include <string>
#include <vector>

#include "mission/walk_chain.h"
#include "platform/platform.h"
#include "stations/nurse_call.h"

class Move;
class ChairMechanics;
using ChairLeg = chain::Leg<ChairMechanics>;

struct ChairRules {
  const char* entityName;  // what the tap must hit, and how other stations find the chair
  std::span<const ChairLeg> walkIn;  // the walk in: first leg (the tap starts it), into the chair, sitting down
  bool Move::*treatmentFlag;
  bool Move::*bedFlag;
  bool Move::*roomFlag;
  bool Move::*labFlag;
  bool Move::*otFlag;
  double checkDelay;  // seconds from an equipment icon to the treatment check
  int number;         // 1 or 2: which need lists are the chair's
  NurseCall nurseCall;
};

// The chair's own fields, as the mechanics reach them.
struct ChairFields {
  engine::EntityRef* patient = nullptr;  // the chair's current patient
  bool* free = nullptr;
  bool* tapLock = nullptr;
  std::vector<engine::EntityRef>* firstList = nullptr;
  std::vector<engine::EntityRef>* secondList = nullptr;
  engine::EntityRef* disease = nullptr;
  engine::EntityRef* currentDisease = nullptr;
  engine::EntityRef* mynurse = nullptr;
  engine::PickHit* hit = nullptr;
  bool* tutorialflow = nullptr;  // chair 1 only
  bool* dControlhand = nullptr;  // chair 1 only
};

class ChairMechanics {
 public:
  explicit ChairMechanics(const ChairRules& rules)
      : rules_(rules), acceptedLine_(std::string(rules.entityName) + ": patient accepted, moveState 1") {}
  void bind(engine::Script& owner, const ChairFields& fields) {
    owner_ = &owner;
    f_ = fields;
  }

  // 1 or 2: which need lists are the chair's.
  int number() const { return rules_.number; }
  void setUp();
  void tapHandling();
  // Whether a tap on the chair now takes and seats the selected patient with this record.
  bool takes(const Move& m) const;
  // A leg of the walk in (on the chair's patient) or of the way out (on the leaving one).
  void walkIn(const ChairLeg& leg);
  void walkOut(const ChairLeg& leg);
  void sendNurse();
  engine::Task chooseDisease();
  // What the need shown means; an equipment need is checked after rules.checkDelay.
  engine::Task comparision();
  void CheckTreatmentPoint();
  void choice();
  void ReadyForPharmacy();
  void AgainBimari();
  engine::Task chooseDisease2();
  engine::Task pharmacyMove(engine::EntityRef leaving);

  // What the legs do besides walking.
  static void sitDown(ChairMechanics& chair, engine::EntityRef patient);
  static void backToCounter(ChairMechanics& chair, engine::EntityRef patient);

  // The patient the chair is dealing with: seated (or walking in) on it, not one that has
  // left the chair and may still carry its tag. None when the chair is free.
  engine::EntityRef currentPatient() const;

 private:
  static bool seats(const Move& m);
  Move& record(engine::EntityRef patient) const;
  void showNeed(engine::EntityRef tmpl);
  engine::Entity& nurseEntity() const;

  const ChairRules& rules_;
  const std::string acceptedLine_;  // made once: every seating tap logs it
  engine::Script* owner_ = nullptr;
  ChairFields f_;
  // The patient on the way out. Only one can be: the next patient cannot finish its
  // treatment before the previous one's way out is over.
  engine::EntityRef leaving_;
};

#pragma once
// Bed 1 ("bed1", collider tag "bed"): takes a patient that a diagnostic chair sent to a bed,
// lays it down, draws its next need, and either waits for the nurse (equipment) or for the
// examination room, laboratory or theatre to take the patient away.
#include <vector>

#include "platform/platform.h"
#include "stations/bed_mechanics.h"

class Move;
class bed : public engine::ScriptOf<bed> {
 public:
  static constexpr const char* kTypeName = "bed";
  static void declare(engine::ScriptDecl<bed>& d);

 private:
  engine::EntityRef TempPatientsonBed;  // accepted patient: walking in, lying, or walking away
  engine::PickHit hit;

 public:
  // True while the bed can take a patient. The rooms set it back to true when they take
  // the patient away (and switch this entity's collider on).
  bool _bedFree1 = false;

 private:
  engine::EntityRef DiseaseOnBed;

 public:
  // Need templates, authored in the scene.
  engine::EntityRef bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine,
      rayObject, blood, OT;
  std::vector<engine::EntityRef> BedDiseaseList;
  engine::EntityRef CurrentDiseaseOnBed;  // the need icon shown above the patient, or none

 private:
  engine::EntityRef mynurse;

 public:
  bed();
  void start() override;
  void update() override;

  // Walk in from diagnostic chair 1, then from chair 2 (named completion steps).
  void MoveonBedfromchair1() { mech_.walkFront(kRules.fromChair1); }
  void for2() { mech_.walkSide(kRules.fromChair1); }
  void for3() { mech_.walkBack(kRules.fromChair1); }
  void StopAnim1() { mech_.lieDown(); }
  void MoveonBedfromchair2() { mech_.walkFront(kRules.fromChair2); }
  void ch2for2() { mech_.walkSide(kRules.fromChair2); }
  void ch2for3() { mech_.walkBack(kRules.fromChair2); }
  void ch2StopAnim1() { mech_.lieDown(); }

  engine::Task BedBimari() { return mech_.drawNeed(); }
  engine::Task ShowBimari() { return mech_.showNeed(); }
  // Called by the nurse's arrival at "bed1": treats the lying patient if she carries the
  // item its need icon asks for.
  void CheckTreatmentPointForBed() { mech_.checkTreatment(); }

  // The way out past the pharmacy, for the patient just treated here.
  engine::Task pharmacyMove1(engine::EntityRef treated) { return mech_.afterTreatment(treated); }
  void pharamcyside1() { mech_.wayOutLeg(1); }
  void pharamcyFront2() { mech_.wayOutLeg(2); }
  void pharamcy3() { mech_.wayOutLeg(3); }
  void backsprite() { mech_.backsprite(); }
  engine::Task waitForExit(engine::EntityRef leaving) { return mech_.waitForExit(leaving); }

  // The patient lying on this bed or walking onto it ("bedsick"); none while it is free.
  engine::EntityRef currentPatient() const { return mech_.currentPatient(); }
  // Whether a tap on this station now takes the selected patient with this record.
  bool takes(const Move& m) const { return mech_.takes(m); }

  static const BedRules kRules;

 private:
  BedMechanics mech_;
};

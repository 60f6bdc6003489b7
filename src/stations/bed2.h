#pragma once
// Bed 2 ("bed2", collider tag "bed2"): the twin of bed 1 with its own names, paths, need
// lists and lying place (see bed.h and bed_mechanics.h).
#include <vector>

#include "platform/platform.h"
#include "stations/bed_mechanics.h"

class Move;
class bed2 : public engine::ScriptOf<bed2> {
 public:
  static constexpr const char* kTypeName = "bed2";
  static void declare(engine::ScriptDecl<bed2>& d);

 private:
  engine::EntityRef TempPatientsonBed2;
  engine::PickHit hit;
  engine::EntityRef DiseaseOnBed2;

 public:
  engine::EntityRef bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine,
      rayObject, blood, OT;
  std::vector<engine::EntityRef> BedDiseaseList2;
  engine::EntityRef CurrentDiseaseOnBed2;

 private:
  engine::EntityRef mynurse;

 public:
  // True while the bed can take a patient; the rooms set it back when they take the patient.
  bool _bedFree2 = false;

  bed2();
  void start() override;
  void update() override;

  void MoveonBed2fromchair1() { mech_.walkFront(kRules.fromChair1); }
  void for22() { mech_.walkSide(kRules.fromChair1); }
  void for32() { mech_.walkBack(kRules.fromChair1); }
  void StopAnim1() { mech_.lieDown(); }
  void MoveonBed2fromchair2() { mech_.walkFront(kRules.fromChair2); }
  void ch2for2() { mech_.walkSide(kRules.fromChair2); }
  void ch2for3() { mech_.walkBack(kRules.fromChair2); }
  void ch2StopAnim1() { mech_.lieDown(); }

  engine::Task BedBimari2() { return mech_.drawNeed(); }
  engine::Task ShowBimari() { return mech_.showNeed(); }
  // Called by the nurse's arrival at "bed2".
  void CheckTreatmentPointForBed() { mech_.checkTreatment(); }

  engine::Task pharmacyMove1(engine::EntityRef treated) { return mech_.afterTreatment(treated); }
  void pharamcyFront1() { mech_.wayOutLeg(1); }
  void pharamcyFront2() { mech_.wayOutLeg(2); }
  void pharamcy3() { mech_.wayOutLeg(3); }
  void backsprite() { mech_.backsprite(); }
  engine::Task waitForExit(engine::EntityRef leaving) { return mech_.waitForExit(leaving); }

  // The patient lying on this bed or walking onto it ("bedsick2"); none while it is free.
  engine::EntityRef currentPatient() const { return mech_.currentPatient(); }
  // Whether a tap on this station now takes the selected patient with this record.
  bool takes(const Move& m) const { return mech_.takes(m); }

  static const BedRules kRules;

 private:
  BedMechanics mech_;
};

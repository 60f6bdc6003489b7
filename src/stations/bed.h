#pragma once
// Bed 1 ("bed1", collider tag "bed"): takes a patient that a diagnostic chair sent to a bed,
// lays it down, draws its next need, and either waits for the nurse (equipment) or for the
// examination room, laboratory or theatre to take the patient away.
// The walking and need logic is shared with bed2 (bed_core.h); this class keeps the names.
#include <vector>

#include "platform/platform.h"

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
  void start() override;
  void update() override;

  // Walk in from diagnostic chair 1, then from chair 2 (named completion steps).
  void MoveonBedfromchair1();
  void for2();
  void for3();
  void StopAnim1();
  void MoveonBedfromchair2();
  void ch2for2();
  void ch2for3();
  void ch2StopAnim1();

  engine::Task BedBimari();
  engine::Task ShowBimari();
  // Called by the nurse's arrival at "bed1": treats the lying patient if she carries the
  // item its need icon asks for.
  void CheckTreatmentPointForBed();

  // The way out past the pharmacy.
  engine::Task pharmacyMove1();
  void pharamcyside1();
  void pharamcyFront2();
  void pharamcy3();
  void backsprite();
  engine::Task waitForExit();

 private:
  friend struct BedAccess;
  engine::EntityRef leaving_;  // the treated patient whose way out is running
};

#pragma once
// Bed 2 ("bed2", collider tag "bed2"): the twin of bed 1 with its own names, paths and
// lying place (see bed.h and bed_core.h).
#include <vector>

#include "platform/platform.h"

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

  void start() override;
  void update() override;

  void MoveonBed2fromchair1();
  void for22();
  void for32();
  void StopAnim1();
  void MoveonBed2fromchair2();
  void ch2for2();
  void ch2for3();
  void ch2StopAnim1();

  engine::Task BedBimari2();
  engine::Task ShowBimari();
  // Called by the nurse's arrival at "bed2".
  void CheckTreatmentPointForBed();

  engine::Task pharmacyMove1();
  void pharamcyFront1();
  void pharamcyFront2();
  void pharamcy3();
  void backsprite();
  engine::Task waitForExit();

 private:
  friend struct BedAccess;
  engine::EntityRef leaving_;
};

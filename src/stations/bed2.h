#pragma once
// Bed 2 ("bed2", collider tag "bed2"): the twin of bed 1 with its own names, paths, need
// lists and lying place (see bed.h and bed_mechanics.h).
#include <vector>

#include "platform/platform.h"
#include "stations/bed_station.h"

class bed2 : public BedStation<bed2> {
 public:
  static constexpr const char* kTypeName = "bed2";
  static void declare(engine::ScriptDecl<bed2>& d);

 private:
  engine::EntityRef TempPatientsonBed2;
  engine::EntityRef DiseaseOnBed2;

 public:
  std::vector<engine::EntityRef> BedDiseaseList2;
  engine::EntityRef CurrentDiseaseOnBed2;
  // True while the bed can take a patient; the rooms set it back when they take the patient.
  bool _bedFree2 = false;

  bed2();
  void start() override;
  engine::Task BedBimari2() { return mech_.drawNeed(); }

  static const BedRules kRules;
};

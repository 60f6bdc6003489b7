#pragma once
// Bed 1 ("bed1", collider tag "bed"): takes a patient that a diagnostic chair sent to a bed,
// lays it down, draws its next need, and either waits for the nurse (equipment) or for the
// examination room, laboratory or theatre to take the patient away.
#include <vector>

#include "platform/platform.h"
#include "stations/bed_station.h"

class bed : public BedStation<bed> {
 public:
  static constexpr const char* kTypeName = "bed";
  static void declare(engine::ScriptDecl<bed>& d);

 private:
  engine::EntityRef TempPatientsonBed;  // accepted patient: walking in, lying, or walking away

 public:
  // True while the bed can take a patient. The rooms set it back to true when they take
  // the patient away (and switch this entity's collider on).
  bool _bedFree1 = false;

 private:
  engine::EntityRef DiseaseOnBed;

 public:
  std::vector<engine::EntityRef> BedDiseaseList;
  engine::EntityRef CurrentDiseaseOnBed;  // the need icon shown above the patient, or none

  bed();
  void start() override;
  engine::Task BedBimari() { return mech_.drawNeed(); }

  static const BedRules kRules;
};

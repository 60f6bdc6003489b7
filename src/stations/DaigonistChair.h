#pragma once
// Diagnostic chair 1: seats a selected waiting patient, draws its need, has the nurse
// treat it or refers it on, and walks it out past the pharmacy.
#include <vector>

#include "platform/platform.h"
#include "stations/chair_mechanics.h"

class Move;
class DaigonistChair : public engine::ScriptOf<DaigonistChair> {
 public:
  static constexpr const char* kTypeName = "DaigonistChair";
  static void declare(engine::ScriptDecl<DaigonistChair>& d);

  engine::EntityRef TempPatients;
  engine::EntityRef Disease;
  engine::EntityRef moveObject;
  // True while the chair can take a patient; the stations that take a referred patient
  // set it again.
  bool _chairFree1 = false;
  std::vector<engine::EntityRef> diseaseOnDaigonistChair;
  engine::EntityRef thermometer, stethascope, bpmachine, bed, bandage, blood, x_ray, injection, medicine, drRoom, ot;
  std::vector<engine::EntityRef> nextdiseaseOnDaigonistChair1;
  engine::EntityRef mynurse;
  engine::EntityRef CurrentDisease;
  engine::PickHit hit;
  // Tap lock: while true the chair ignores taps.
  bool stopDoubleClick = false;
  bool BedsymbolDestroy = false;
  bool tutorialflow = false;
  static inline bool dControlhand = false;
  static void resetStatics() { dControlhand = false; }
  // The signal is about a patient of this scene; it does not reach the next one.
  static void endOfScene() { dControlhand = false; }

  DaigonistChair();
  void start() override;
  void update() override;

  void nextmove() { mech_.nextmove(); }
  void StopAnim() { mech_.StopAnim(); }
  engine::Task chooseDisease() { return mech_.chooseDisease(); }
  void comparision();
  void CheckTreatmentPoint() { mech_.CheckTreatmentPoint(); }
  void choice() { mech_.choice(); }
  void ReadyForPharmacy() { mech_.ReadyForPharmacy(); }
  void AgainBimari() { mech_.AgainBimari(); }
  engine::Task chooseDisease2() { return mech_.chooseDisease2(); }
  engine::Task pharmacyMove(engine::EntityRef leaving) { return mech_.pharmacyMove(leaving); }
  void movestatechange() { mech_.movestatechange(); }
  void backsprite() { mech_.backsprite(); }
  engine::Task waitForExit(engine::EntityRef leaving) { return mech_.waitForExit(leaving); }
  void myFirstlist();
  void mySecondlist();

  // The patient tagged "chairsick" that this chair is dealing with now (none when free).
  engine::EntityRef currentPatient() const { return mech_.currentPatient(); }
  // Whether a tap on this station now takes the selected patient with this record.
  bool takes(const Move& m) const { return mech_.takes(m); }

 private:
  ChairMechanics mech_;
};

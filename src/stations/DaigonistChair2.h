#pragma once
// Diagnostic chair 2: chair 1's twin, with its own lists, paths, tag and flags; unusable
// in mission 1, and its treatment check for an equipment need comes 3 s after the icon.
#include <vector>

#include "platform/platform.h"
#include "stations/chair_mechanics.h"

class Move;
class DaigonistChair2 : public engine::ScriptOf<DaigonistChair2> {
 public:
  static constexpr const char* kTypeName = "DaigonistChair2";
  static void declare(engine::ScriptDecl<DaigonistChair2>& d);

  engine::EntityRef TempPatients2;
  engine::EntityRef Disease;
  engine::EntityRef moveObject;
  bool _chairFree2 = false;
  std::vector<engine::EntityRef> diseaseOnDaigonistChair2;
  engine::EntityRef thermometer, stethascope, bpmachine, bed, bandage, blood, x_ray, injection, medicine, drRoom, ot;
  std::vector<engine::EntityRef> nextdiseaseOnDaigonistChair2;
  engine::EntityRef mynurse;
  engine::EntityRef CurrentDisease;
  engine::PickHit hit;
  bool stopDoubleClick2 = false;
  int methodSelection = 0;

  DaigonistChair2();
  void start() override;
  void update() override;

  void nextmove() { mech_.nextmove(); }
  void StopAnim() { mech_.StopAnim(); }
  engine::Task chooseDisease() { return mech_.chooseDisease(); }
  // A timed sequence on this chair: the check for an equipment need waits 3 s.
  engine::Task comparision() { return mech_.comparision(); }
  void CheckTreatmentPoint2() { mech_.CheckTreatmentPoint(); }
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

  // The patient tagged "chairsick2" that this chair is dealing with now (none when free).
  engine::EntityRef currentPatient() const { return mech_.currentPatient(); }
  // Whether a tap on this station now takes the selected patient with this record.
  bool takes(const Move& m) const { return mech_.takes(m); }

 private:
  ChairMechanics mech_;
};
